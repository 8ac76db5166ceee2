"""The pictures of the levels for jaws: logs and rocks, and what they are loaded onto, empty and full."""
import kit
from kit import BLUE, BROWN, RED, SILVER, STEEL, YELLOW, Picture, at, ball, block, bolt, dark, disc, line, solid, tube
from jobs.loading import lump
from props import WOOD
from scenes import Shelf

SHELF = Shelf("loading")
LOG_RADIUS = 47
ROCK_RADIUS = 42


def log():
    rings = "".join(disc(2, 1, radius, "none", **kit.stroke(dark(WOOD, .15), 3)) for radius in (9, 21))
    return Picture.centred(104, 104, ball(0, 0, LOG_RADIUS, BROWN) + disc(0, 0, 35, kit.light(WOOD, .3)) + rings
                           + line("M4 -2L26 -20", dark(WOOD, .3), 3))


def rock(seed):
    return lump(seed, "rocks", ROCK_RADIUS)


def wagon(width, height):
    """A flat wagon with stakes `height` high at its ends, standing on the origin."""
    wheels = "".join(ball(x, -34, 34, STEEL) + bolt(x, -34, 10) for x in (-width / 2 + 90, width / 2 - 90))
    stakes = tube(f"M{-width / 2} {-height}V-70H{width / 2}V{-height}", SILVER, 16)
    return stakes + block(-width / 2 - 14, -92, width + 28, 44, RED) + wheels


BED_HEIGHT = 70
"""Of every carrier: where what it carries lies."""
LOAD_LIFT = BED_HEIGHT + 22
"""Where the full carrier's load lies."""
CARRIER_WIDTH, SIDE_HEIGHT = 640, 160


def _cart(width, height):
    """A mine cart's tub on four small wheels."""
    wheels = "".join(ball(x, -28, 28, STEEL) + bolt(x, -28, 8) for x in (-width / 2 + 70, -width / 2 + 170,
                                                                           width / 2 - 170, width / 2 - 70))
    tub = kit.polygon([(-width / 2 - 10, -height), (width / 2 + 10, -height), (width / 2 - 30, -50),
                       (-width / 2 + 30, -50)], 18)
    ribs = "".join(block(x - 8, -height + 20, 16, height - 80, dark(BLUE, .15), 6) for x in (-width / 4, 0, width / 4))
    return wheels + solid(tub, BLUE, f"M{-width / 2 + 20} {-height + 24}H{width / 2 - 40}", inside=ribs)


def _sledge(width, height):
    """A wooden sledge on curled runners, with rails at its sides."""
    runner = tube(f"M{-width / 2 + 10} -20H{width / 2 - 30}Q{width / 2 + 30} -20 {width / 2 + 20} -80", RED, 18)
    struts = "".join(block(x - 10, -70, 20, 54, dark(WOOD, .2), 6) for x in (-width / 3, 0, width / 3))
    rails = tube(f"M{-width / 2} {-height}V-80H{width / 2}V{-height}", dark(WOOD, .2), 14)
    return struts + runner + rails + block(-width / 2 - 10, -96, width + 20, 36, WOOD, 12)


def _log_body(_index):
    return log().body


def _rows(radius, count, drawing):
    """`count` things on the bottom row and one fewer on top, on a bed that is the origin."""
    pitch = radius * 2.15
    spots = [((i - (count - 1) / 2) * pitch, -radius) for i in range(count)]
    spots += [((i - (count - 2) / 2) * pitch, -radius * 2.75) for i in range(count - 1)]
    return "".join(at(x, y, drawing(index)) for index, (x, y) in enumerate(spots))


def _carrier(name, drawing, load):
    height = SIDE_HEIGHT + 20
    empty = SHELF.standing(name, CARRIER_WIDTH + 60, height + 10, drawing(CARRIER_WIDTH, SIDE_HEIGHT))
    full = SHELF.standing(f"{name}-full", CARRIER_WIDTH + 60, height + 240,
                          drawing(CARRIER_WIDTH, SIDE_HEIGHT) + at(0, -LOAD_LIFT, load))
    return empty, full


LOG = SHELF.add("log", log())
ROCKS = [SHELF.centred(f"rock{index}", 120, 120, rock(index)) for index in range(3)]
WAGON, FULL_WAGON = _carrier("wagon", wagon, _rows(LOG_RADIUS, 4, _log_body))
CART, FULL_CART = _carrier("cart", _cart, _rows(ROCK_RADIUS, 5, rock))
SLEDGE, FULL_SLEDGE = _carrier("sledge", _sledge, _rows(LOG_RADIUS, 4, _log_body))
"""Each full one stands where its empty one does, over it."""


def _flag(colour):
    return block(-8, -260, 16, 270, SILVER, 8) + solid("M8 -256h110l-30 40l30 40h-110z", colour, foot=8, edge=4)


def _pile():
    """A timber merchant's stack of logs, with a flag: scenery."""
    bottom = _rows(LOG_RADIUS, 5, _log_body)
    return bottom + at(0, -LOG_RADIUS * 3.5, _rows(LOG_RADIUS, 2, _log_body)) + at(300, 0, _flag(YELLOW))


PILE = SHELF.standing("pile", 860, 370, _pile())
