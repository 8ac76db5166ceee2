"""The pictures of the matching games: the shapes and their shades, the fruit and numbers, the cards, and the trays
of the picker strips."""
from kit import (BROWN, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW, Picture, ball, block, circle_outline,
                 dark, disc, ellipse, flat, light, line, mix, path, solid)
from kit.lettering import lettering

from . import art
from .shapes import SHAPES, SIZE

MATCH = "assets/images/scene/game/match"
PICTURE = SIZE + 40
CARD = 280
TRAY_WIDTH, TRAY_HEIGHT, TRAY_LIP = 2000, 780, 110
STRIP_WIDTH, STRIP_HEIGHT = 2732, 440
SHADE = mix(INK, WHITE, .3)
NUMBER_COLOURS = [RED, ORANGE, YELLOW, GREEN, PURPLE]


def shape(outline, colour):
    return Picture.centred(PICTURE, PICTURE, solid(outline, colour, foot=14))


def shade(outline):
    """Where a shape belongs: its silhouette, with a dashed rim."""
    body = path(outline, SHADE, fill_rule="evenodd", opacity=.6)
    rim = line(outline, light(SHADE, .75), 8, stroke_dasharray="20 14", stroke_linecap="round")
    return Picture.centred(PICTURE, PICTURE, body + rim)


def card_base():
    inner = block(-CARD / 2 + 24, -CARD / 2 + 20, CARD - 48, CARD - 52, light(CREAM, .3), 30, edge=0)
    return Picture.centred(CARD + 12, CARD + 12, block(-CARD / 2, -CARD / 2, CARD, CARD, CREAM, 40) + inner)


def tray():
    """The board under the cards of a card strip. Its foot lies below the screen; over its lip the level shows."""
    wood = block(0, TRAY_LIP, TRAY_WIDTH, TRAY_HEIGHT - TRAY_LIP, BROWN, 60)
    top = block(40, TRAY_LIP + 40, TRAY_WIDTH - 80, TRAY_HEIGHT - TRAY_LIP - 30, light(BROWN, .35), 44, edge=0)
    grain = "".join(line(f"M{x} {TRAY_LIP + 90}H{x + 260}", dark(light(BROWN, .35), .08), 8, stroke_linecap="round")
                    for x in range(120, TRAY_WIDTH - 300, 420))
    pegs = "".join(ball(x, TRAY_LIP + 12, 24, YELLOW) for x in (70, TRAY_WIDTH - 70))
    return Picture(TRAY_WIDTH, TRAY_HEIGHT, wood + top + grain + pegs)


def strip():
    """The board under the pieces of a brick strip, as wide as the design; it is stretched to the screen."""
    board = block(-40, 30, STRIP_WIDTH + 80, STRIP_HEIGHT, light(ORANGE, .15), 50)
    shelf = block(-40, 70, STRIP_WIDTH + 80, STRIP_HEIGHT, light(CREAM, .1), 40, edge=0)
    dots = "".join(disc(x, 52, 9, light(ORANGE, .45)) for x in range(60, STRIP_WIDTH, 140))
    return Picture(STRIP_WIDTH, STRIP_HEIGHT, board + shelf + dots)


# The fruit, each an outline round the origin, its colour and its details.
FRUIT = {
    "melon": ("M-98 -30H98A98 98 0 0 1 -98 -30Z", GREEN,
              lambda: path("M-80 -30H80A80 80 0 0 1 -80 -30Z", RED)
              + "".join(ellipse(x, y, 6, 10, INK) for x, y in ((-40, 0), (0, 20), (40, 0), (-16, 40), (20, 44)))),
    "apple": ("M0 -52C40 -86 96 -60 90 0C86 60 40 96 0 80C-40 96 -86 60 -90 0C-96 -60 -40 -86 0 -52Z", RED,
              lambda: line("M0 -54C0 -74 6 -88 16 -96", BROWN, 12, stroke_linecap="round")
              + flat("M6 -80C30 -104 60 -96 66 -84C44 -70 20 -70 6 -80Z", GREEN, 4)),
    "pear": ("M0 -90C30 -90 36 -50 40 -26C76 0 80 40 60 70C40 96 -40 96 -60 70C-80 40 -76 0 -40 -26"
             "C-36 -50 -30 -90 0 -90Z", mix(GREEN, YELLOW, .6),
             lambda: line("M0 -88V-104", BROWN, 12, stroke_linecap="round")),
    "grape": ("".join(circle_outline(x, y, 26) for x, y in ((-54, -52), (0, -52), (54, -52), (-27, -6), (27, -6),
                                                            (0, 40))), PURPLE,
              lambda: line("M0 -76V-100", BROWN, 12, stroke_linecap="round")),
    "peach": ("M0 -70C50 -100 98 -40 88 10C78 70 30 92 0 92S-78 70 -88 10C-98 -40 -50 -100 0 -70Z",
              mix(ORANGE, "#ffb3a0", .5), lambda: line("M0 -66C-14 -20 -14 40 0 90", dark(ORANGE, .1), 6)),
    "berry": ("M0 96C-50 60 -90 10 -84 -30C-78 -66 -30 -70 0 -56C30 -70 78 -66 84 -30C90 10 50 60 0 96Z", RED,
              lambda: "".join(ellipse(x, y, 5, 8, YELLOW) for x, y in ((-40, -20), (0, -30), (40, -20), (-24, 20),
                                                                       (24, 20), (0, 56)))
              + flat("M-40 -60C-20 -90 20 -90 40 -60C20 -70 -20 -70 -40 -60Z", GREEN, 4)),
}


def fruit(outline, colour, details):
    return Picture.centred(PICTURE, PICTURE, solid(outline, colour, foot=14, edge=6) + details())


def numeral(k):
    return Picture.centred(PICTURE, PICTURE, lettering(str(k), NUMBER_COLOURS[k - 1], 170))


def count(k):
    """As many balls as the number says."""
    places = {1: [(0, 0)], 2: [(-58, 0), (58, 0)], 3: [(-56, 40), (56, 40), (0, -50)],
              4: [(-50, -50), (50, -50), (-50, 50), (50, 50)], 5: [(-56, -56), (56, -56), (0, 0), (-56, 56), (56, 56)]}
    radius = 56 if k <= 2 else 40
    return Picture.centred(PICTURE, PICTURE,
                           "".join(ball(x, y, radius, NUMBER_COLOURS[k - 1]) for x, y in places[k]))


def bake(out):
    art.SHELF.bake(out)
    for k, (_, outline, colour) in enumerate(SHAPES, start=1):
        out.picture(f"{MATCH}/stone_shape/shade{k:02}.png", shade(outline))
        out.picture(f"{MATCH}/stone_shape/shape{k:02}.png", shape(outline, colour))
    for k, (name, (outline, colour, details)) in enumerate(FRUIT.items(), start=1):
        out.picture(f"{MATCH}/fruit/fruit-shape{k}.png", shade(outline))
        out.picture(f"{MATCH}/fruit/fruit-{name}.png", fruit(outline, colour, details))
    for k in range(1, 6):
        out.picture(f"{MATCH}/number/number-{k}.png", numeral(k))
        out.picture(f"{MATCH}/number/number-shape{k}.png", count(k))
    out.picture(f"{MATCH}/card-base.png", card_base())
    out.picture(f"{MATCH}/diban.png", tray())
    out.picture("assets/images/scene/game/mini_game/math_picker_base.png", strip())
