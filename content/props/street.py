"""The town: its market, its car wash and its park."""
from kit import (BLUE, GLASS, GREEN, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, around, at, ball,
                 block, dark, disc, flat, light, line, path, rect, solid, tube)
from kit.faces import bust, face, fox, frog
from kit.signs import sign
from places.backgrounds import land, town

from . import WOOD, centred, prop, standing
from .festive import awning

CAR_WASH_LENGTH, CAR_WASH_HEIGHT = 2000, 760
MUD = "#7d5134"


def _stall(keeper, colour, fruits):
    heaps = "".join(ball(x + dx, -226 - dy, 27, fruit, 4) for x, fruit in zip((-170, 170), fruits)
                    for dx, dy in ((0, 76), (-26, 40), (26, 40), (-52, 0), (0, 0), (52, 0)))
    slats = line("M-280 -140H280M-280 -70H280", dark(WOOD), 5)
    return (tube("M-256 -200V-540M256 -200V-540", WOOD, 18, 4) + at(0, -330, bust(keeper, colour), 1.15) + heaps
            + block(-280, -210, 560, 230, WOOD, inside=slats) + awning(-320, -610, 640, colour))


def _traffic_light():
    lamps = "".join(disc(0, y, 32, colour) for y, colour in ((-530, dark(RED, .5)), (-454, dark(YELLOW, .5))))
    return (block(-13, -340, 26, 360, SILVER, 8) + block(-56, -586, 112, 262, STEEL, 34) + lamps
            + ball(0, -378, 34, "#6df05a", 3))


def _hydrant():
    return (block(-62, -104, 124, 40, SILVER, 12) + block(-40, -170, 80, 190, RED, 36)
            + block(-52, -134, 104, 20, RED, 8)
            + ball(0, -80, 20, SILVER, 4) + block(-54, -24, 108, 34, RED, 8))


def _foam(x, y, size=1):
    puffs = ((-70, 10, 44), (74, 12, 40), (-24, -22, 54), (34, -12, 48), (0, 24, 44))
    return at(x, y, "".join(disc(px, py + 7, r + 3, "#b5dcf5") for px, py, r in puffs)
              + "".join(disc(*puff, WHITE) for puff in puffs), size)


def _car_wash():
    half, top = CAR_WASH_LENGTH / 2, -CAR_WASH_HEIGHT
    tiles = "".join(rect(x + 4, y + 4, 92, 92, "#a9e6f0" if (x + y) % 200 else "#c6f1f7", 12)
                    for x in range(-1000, 1000, 100) for y in range(-800, 0, 100))
    showers = "".join(tube(f"M{x} {top}v70", SILVER, 16, 4) + flat(f"M{x - 50} {top + 110}a50 46 0 0 1 100 0Z", SILVER)
                      + line("".join(f"M{x + i * 26} {top + 136}l{i * 40} 330" for i in (-1, 0, 1)), "#5fbdf5", 10,
                             stroke_dasharray="26 40") for x in (-780, -250, 250, 780))
    badge = (_foam(-190, top - 130, 1.3) + _foam(200, top - 130, 1.2) + ball(0, top - 150, 140, YELLOW)
             + at(0, top - 156, sign("drop", BLUE), 2) + at(0, top - 130, face("grin"), 1.1))
    return (rect(-half, top, CAR_WASH_LENGTH, CAR_WASH_HEIGHT, "#8fd3e3") + tiles + showers
            + "".join(block(x - 40, top, 80, CAR_WASH_HEIGHT + 20, BLUE) for x in (-half, half))
            + block(-half - 80, top - 110, CAR_WASH_LENGTH + 160, 130, BLUE, 40) + badge)


def _brush(colour):
    return (around(14, line("M0 0Q40 -90 0 -170", dark(colour, .15), 44), 12)
            + around(14, line("M0 0Q40 -80 0 -150", light(colour, .25), 30)) + ball(0, 0, 44, WHITE))


def _fountain():
    stone = "#dfe5f2"
    return (block(-34, -290, 68, 220, stone) + solid("M-150 -310H150Q130 -230 0 -230Q-130 -230 -150 -310Z", stone)
            + line("M-150 -306Q-210 -290 -214 -110M150 -306Q210 -290 214 -110", "#7fd0fa", 20)
            + block(-280, -110, 560, 130, stone, 30) + block(-300, -130, 600, 40, TEAL, 20))


def _slide():
    return (tube("M-230 10V-380M-110 10V-380" + "".join(f"M-230 {y}h120" for y in range(-60, -320, -70)), BLUE, 14, 4)
            + tube("M-230 -320H-100C20 -320 60 -30 260 -30", YELLOW, 34)
            + solid("M-270 -470L-170 -580L-70 -470Z", RED) + tube("M-230 -380V-466M-110 -380V-466", BLUE, 14, 4))


def _flowers():
    return at(0, 0, land.bush("#4fb85a"), 1.3) + "".join(
        at(x, 0, land.flower(colour), size)
        for x, colour, size in ((-150, RED, 1.9), (-70, WHITE, 2.4), (20, PINK, 1.7), (100, PURPLE, 2.3),
                                (165, ORANGE, 1.6)))


def _house(name, width, *look):
    return standing(name, width * 1.9 + 80, 860, at(-width * .95, 0, town.townhouse(width, 2, *look), 1.9))


STALLS = [standing("fruit-stall", 680, 620, _stall(fox(), RED, (ORANGE, RED))),
          standing("greens-stall", 680, 620, _stall(frog(), GREEN, (YELLOW, PURPLE)))]
HOUSES = [_house("yellow-house", 280, "#ffd76e", "#e2604f", 1), _house("pink-house", 200, "#ff9fb0", "#6577c2", 0),
          _house("mint-house", 280, "#86dcc0", "#e8853f", 0)]
FIRE_STATION = standing("fire-station", 860, 980, at(-399, 0, town.fire_station(), 1.9))
TRAFFIC_LIGHT = standing("traffic-light", 130, 600, _traffic_light())
HYDRANT = standing("hydrant", 140, 180, _hydrant())
LAMP = standing("lamp", 160, 580, at(0, 0, town.lamp(), 1.7))
BENCH = standing("bench", 300, 180, at(0, 0, town.bench(), 1.8))
TREE = standing("apple-tree", 600, 730, at(0, 0, land.tree("#4fb85a", RED), 2))
FLOWERS = standing("flowers", 430, 170, _flowers())
FOUNTAIN = standing("fountain", 620, 320, _fountain())
SLIDE = standing("slide", 580, 600, _slide())
CAR_WASH = standing("car-wash", CAR_WASH_LENGTH + 180, CAR_WASH_HEIGHT + 300, _car_wash())
BRUSHES = [centred(f"brush-{number}", 400, 400, _brush(colour)) for number, colour in enumerate((PINK, YELLOW, GREEN))]
FOAM = centred("foam", 250, 170, _foam(0, 0))
BUBBLE = centred("bubble", 110, 110, disc(0, 0, 48, GLASS, opacity=.45) + line("M48 0a48 48 0 1 0 0 1", WHITE, 6)
                 + line("M-28 -10q4 -16 18 -20", WHITE, 8))
PUDDLE = centred("puddle", 720, 130, solid(
    "M-350 0Q-340 -26 -200 -22Q0 -36 200 -22Q340 -26 350 0Q330 44 190 40Q120 66 0 50Q-140 66 -200 40Q-330 44 -350 0Z",
    MUD, "M-220 0h110M40 -4h130", 10) + ball(-40, -26, 18, MUD, 4) + ball(230, -22, 13, MUD, 4))
MELON = prop("melon", 130, 130, ball(65, 65, 65, GREEN, inside=line(
    "M65 0V130M50 0Q0 65 50 130M80 0Q130 65 80 130", dark(GREEN, .3), 11)))
PUMPKIN = prop("pumpkin", 140, 120, tube("M70 24q0 -14 12 -20", GREEN, 10, 3) + "".join(
    solid(f"M{x} 18a40 51 0 1 0 1 0Z", ORANGE, edge=4) for x in (40, 100, 70)))
LEAF = centred("leaf", 90, 60, flat("M-40 0Q0 -44 40 0Q0 44 -40 0Z", WHITE, 3) + line("M-30 0H24", SILVER, 4))
LEAF_PILE = standing("leaf-pile", 520, 230, path("M-240 10Q-150 -200 0 -200Q150 -200 240 10Z", dark(ORANGE)) + "".join(
    at(x, y, flat("M-40 0Q0 -44 40 0Q0 44 -40 0Z", (ORANGE, YELLOW, RED)[(x // 10 + y) % 3], 3), angle=x * 7 + y)
    for y, half in ((-190, 40), (-146, 110), (-101, 160), (-58, 190), (-15, 220)) for x in range(-half, half + 1, 55)))
