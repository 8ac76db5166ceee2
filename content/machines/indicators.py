"""The tags that show which control moves which joint, each in the colour of its control's knob."""
from kit import BLUE, CREAM, GREEN, RED, WHITE, YELLOW, Picture, ball, disc, line
from kit.lettering import lettering
from scenes import Scene

COLOURS = (RED, BLUE, YELLOW, GREEN)
BADGE, RADIUS = (34, -40), 21  # in a level's units


def tag(number):
    """Its second child is the digit, which the app keeps readable when it mirrors the tag."""
    colour, (x, y) = COLOURS[number - 1], BADGE
    scene = Scene(f"indicators/tag{number}")
    pointer = (line(f"M0 0L{x} {y}", CREAM, 5) + disc(0, 0, 9, CREAM) + disc(0, 0, 6, colour)
               + disc(x, y, RADIUS + 5, CREAM) + ball(x, y, RADIUS, colour, 2))
    scene.sprite(scene.art("badge", Picture(100, 100, pointer, -20, -80), resolution=2), 30, -30)
    digit = Picture.centred(32, 32, lettering(str(number), WHITE, 25, plain=True))
    scene.sprite(scene.art("digit", digit, resolution=2), x, y)
    return scene
