"""The cells of the level choice. All level sets share them, so a cell promises no place: it has a colour and a driver
of its own, and as many balloons as its number, for a child who cannot read that yet."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW, Picture,
                 at, ball, block, box_outline, clipped, dark, disc, faces, flat, gear_outline, light, line, path,
                 polygon, solid)
from kit.buttons import button_face
from kit.lettering import lettering
from props.festive import sunburst

WIDTH, HEIGHT = 680, 640
WINDOW = box_outline(-298, -276, 596, 532, 44)
CLIMB = 3  # degrees
BUNCHES = ((1,), (2,), (1, 2), (2, 2), (2, 3), (3, 3), (3, 4))  # balloons in each row, from below
BUNCH_LEAN = 110  # keeps them clear of the number
BALLOON_COLOURS = (RED, YELLOW, BLUE, PINK, GREEN, PURPLE, TEAL)
# (colour, the truck's paint, its driver)
POSTCARDS = ((RED, YELLOW, faces.person(hat=faces.hard_hat())), (BLUE, RED, faces.dog()),
             (GREEN, PURPLE, faces.rabbit()), (ORANGE, BLUE, faces.bear()), (PURPLE, GREEN, faces.cat()),
             (TEAL, ORANGE, faces.panda()), (PINK, TEAL, faces.fox()))


def base():
    card = box_outline(-328, -306, 656, 600, 70)
    return Picture.centred(WIDTH, HEIGHT, at(0, 16, path(card, INK, opacity=.22)) + solid(card, CREAM, edge=0, foot=12)
                           + path(WINDOW, "#e8dfc8"))


def _truck(paint, driver):
    """It stands on the origin."""
    wheel = (flat(gear_outline(0, 0, 54, 7, 12), "#4a4366", 4) + ball(0, 0, 29, YELLOW, 4) + disc(0, 0, 9, SILVER))
    window = box_outline(22, -204, 88, 76, 16)
    cab = (solid(polygon([(2, -224), (116, -224), (146, -130), (146, -90), (2, -90)], 20), paint)
           + path(window, GLASS) + clipped(window, at(66, -162, faces.bust(driver), .56))
           + line(window, dark(paint, .5), 5))
    body = (block(-146, -172, 144, 62, ORANGE if paint != ORANGE else BLUE) + cab + block(-156, -114, 312, 62, paint)
            + ball(146, -92, 13, "#fff3a8", 4))
    return body + at(-88, -50, wheel) + at(88, -50, wheel)


def _ground(outline, top, earth):
    return path(outline + "V300H-420Z", earth) + at(0, 14, line(outline, dark(top, .2), 36)
                                                    + at(0, -6, line(outline, top, 28)))


def _balloons(count, knot):
    """A bunch tied at `knot`, in rows of up to four."""
    rows = BUNCHES[count - 1]
    spots = [(BUNCH_LEAN + (i - (size - 1) / 2) * 88, -150 - 84 * row)
             for row, size in reversed(list(enumerate(rows))) for i in range(size)]
    strings = "".join(line(f"M0 0L{x:g} {y:g}", INK, 3, opacity=.6) for x, y in spots)
    return at(*knot, strings + "".join(at(x, y, ball(0, 0, 39, colour, 5), (1, 1.14))
                                       for (x, y), colour in zip(spots, BALLOON_COLOURS)))


def postcard(number):
    """Counted from 1. The road grows steeper from card to card."""
    colour, paint, driver = POSTCARDS[number - 1]
    sky = path(WINDOW, light(colour, .5)) + at(0, 60, sunburst(light(colour, .64)))
    ride = _ground("M-420 0H420", GREEN, BROWN) + _balloons(number, (-50, -146)) + _truck(paint, driver)
    view = sky + at(20, 206, ride, angle=-CLIMB * (number - 1))
    badge = at(-236, -216, button_face(colour, lettering(str(number), WHITE, 104, plain=True)))
    return Picture.centred(WIDTH, HEIGHT, clipped(WINDOW, view) + line(WINDOW, dark(CREAM, .2), 5) + badge)
