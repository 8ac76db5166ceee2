"""A harbour: a lighthouse, a container ship and its cranes on a turquoise sea, seen from the beach."""
import random

from kit import (BLUE, CREAM, ORANGE, PINK, RED, STEEL, TEAL, WHITE, YELLOW, Picture, at, box_outline, circle_outline,
                 dark, disc, ellipse, gradient, light, line, path, polygon, rect)
from scenes.background import PERIOD, Background

from . import air
from .buildings import PANE, cottage, lattice
from .land import Ridge, hazed, palm, rock, shaded, specks, streaks

AIR = "#e2fbff"
HORIZON = 1130
WATER_Y = 1330
SEA = "#5fd0e6"
CARGO = (RED, YELLOW, TEAL, ORANGE, "#8f86e8", "#7bd06a")


def containers(stacks, rng):
    body = ""
    for column, count in enumerate(stacks):
        for row in range(count):
            x, y, colour = column * 124, -(row + 1) * 62, rng.choice(CARGO)
            body += rect(x, y, 120, 59, colour, 6) + line("".join(f"M{x + i} {y + 12}v35" for i in range(20, 110, 20)),
                                                           dark(colour, .14), 5)
    return body


def wash(half):
    return (rect(-half, -8, 2 * half, 18, WHITE, 9, opacity=.8)
            + rect(-half * .7, 24, half * 1.2, 10, WHITE, 5, opacity=.4))


def ship(rng):
    hull = polygon([(-520, -150), (330, -150), (370, -190), (560, -190), (450, 0), (-480, 0)], 14)
    bridge = (rect(-440, -470, 70, 110, RED, 10) + rect(-440, -446, 70, 22, WHITE)
              + rect(-480, -330, 190, 190, WHITE, 12)
              + rect(-496, -386, 226, 66, WHITE, 14) + rect(-480, -370, 194, 28, "#7cc4ee", 9)
              + "".join(disc(x, y, 12, "#7cc4ee") for x in (-440, -385, -330) for y in (-280, -215)))
    trim = rect(-600, -40, 1200, 40, RED) + "".join(disc(x, -100, 12, WHITE) for x in range(-420, 440, 105))
    return bridge + at(-260, -150, containers((2, 3, 3, 2, 1), rng)) + shaded(hull, "#4f7fd0", 900, trim) + wash(540)


def gantry(colour, rng):
    return (line("M-120 0V-480M120 0V-480M-120 -200H120M-120 -200L120 -470", colour, 24)
            + line("M-120 -480L0 -690L120 -480", colour, 15) + line("M-520 -510L0 -686L240 -510", STEEL, 5)
            + at(260, -496, lattice(820, 40, colour, 9), angle=-90) + rect(120, -570, 130, 76, WHITE, 12)
            + rect(-420, -474, 76, 44, WHITE, 10) + line("M-406 -430v70M-358 -430v70", STEEL, 5)
            + at(-442, -300, containers((1,), rng)))


def lighthouse():
    tower = polygon([(-92, 0), (-54, -520), (54, -520), (92, 0)])
    stripes = "".join(path(polygon([(-100, y), (100, y - 40), (100, y - 120), (-100, y - 80)]), RED)
                      for y in (-30, -200, -370))
    return (disc(0, -580, 130, "#fff6b8", opacity=.4) + shaded(tower, WHITE, 28, stripes)
            + rect(-44, -624, 88, 100, "#ffec8a", 8)
            + line("M-44 -620v90M0 -620v90M44 -620v90M-78 -560H78M-78 -560v36M78 -560v36", STEEL, 6)
            + rect(-88, -530, 176, 22, STEEL, 9) + path("M-62 -618Q-50 -690 0 -690Q50 -690 62 -618Z", RED)
            + disc(0, -698, 12, RED) + rect(-16, -330, 32, 48, PANE, 16))


def sailing_boat(colour):
    return Picture(230, 270, path("M-6 -44V-230Q-70 -150 -92 -44Z", WHITE) + path("M8 -44V-200Q70 -130 84 -44Z", colour)
                   + path(polygon([(-100, -34), (104, -34), (66, 4), (-72, 4)], 10), CREAM) + wash(96), -115, -234)


def whale():
    colour = "#6f9fe0"
    return (line("M30 -120V-190M30 -150Q20 -200 -16 -186M30 -150Q40 -200 76 -186", WHITE, 11)
            + path("M-110 0Q-150 -20 -160 -70Q-200 -76 -206 -112Q-170 -112 -152 -94Q-140 -120 -106 -120"
                   "Q-108 -84 -132 -70Q-110 -30 -70 -56Q-30 -110 40 -108Q130 -100 136 0Z", colour)
            + disc(78, -52, 7, STEEL) + line("M84 -26Q104 -14 124 -28", STEEL, 5) + wash(150))


def beach_hut(colour):
    stripes = "".join(rect(x, -260, 22, 270, WHITE) for x in range(-66, 80, 44))
    return (shaded(polygon([(-88, 6), (-88, -160), (0, -226), (88, -160), (88, 6)]), colour, 66, stripes)
            + line("M-102 -156L0 -232L102 -156", dark(colour, .12), 22)
            + rect(-32, -116, 64, 122, dark(colour, .12), 10) + line(circle_outline(0, -76, 16), WHITE, 8))


def parasol(colour):
    shade = (path("M-130 -190Q-110 -290 0 -290Q110 -290 130 -190Z", colour)
             + path("M-48 -190Q-44 -280 0 -290Q44 -280 48 -190Z", WHITE))
    return at(0, 0, line("M0 0V-280", CREAM, 10) + shade, angle=-10) + disc(110, -24, 28, WHITE) + path(
        "M110 -52a28 28 0 0 1 0 56q22 -28 0 -56", BLUE)


def build():
    rng = random.Random(2)
    scene = Background("bg2", ["#49b4f7", "#97e0fb", AIR], HORIZON)
    air.add_sun(scene, 2050, 280)
    air.add_clouds(scene).traveller(scene.art("gulls", air.gulls(), resolution=.7),
                                    [(2050, 640), (2300, 570), (2550, 700)], 9)

    far = scene.layer("far", .04)
    isle = path("M-520 0Q-330 -60 -220 -170Q-130 -250 -20 -160Q60 -100 150 -130Q260 -160 500 0Z", "#a2dcd8")
    sea = (at(700, HORIZON, isle) + at(2500, HORIZON, isle, (-.7, .6)) + at(3500, HORIZON, isle, (.9, 1.15))
           + gradient(box_outline(0, HORIZON, PERIOD + 2, 330), "#a5e9f5", SEA)
           + rect(0, HORIZON + 328, PERIOD + 2, 400, SEA) + streaks("#c4f3fa", 26, HORIZON + 24, 1440, rng))
    far.band(sea, 870, 1800, resolution=.5)
    for i, (colour, course) in enumerate(((ORANGE, [(1750, 1090), (2350, 1090)]), (PINK, [(600, 1130), (200, 1130)]))):
        boat = sailing_boat(colour).scaled(.62 + i * .15)
        far.traveller(scene.art(f"boat{i}", boat), course, 40, flip=True)

    middle = scene.layer("middle", .12)
    middle.landmark("lighthouse", Picture(280, 730, hazed(lighthouse(), AIR, .16), -140, -720), 3020, WATER_Y - 90)
    middle.landmark("gantry", Picture(860, 720, hazed(gantry(ORANGE, rng), AIR, .22), -580, -705), 1850, WATER_Y - 50)
    pier = (rect(1640, WATER_Y - 56, 760, 60, "#b3bfd6", 10) + rect(1630, WATER_Y - 62, 780, 20, "#d9e0ee", 8)
            + "".join(line(circle_outline(x, WATER_Y - 22, 13), STEEL, 10) for x in range(1700, 2400, 130))
            + at(2010, WATER_Y - 62, containers((2, 3, 1), rng)) + at(2020, WATER_Y, wash(400)))
    islet = (at(3190, WATER_Y - 80, cottage(WHITE, RED), .5) + ellipse(3080, WATER_Y - 66, 250, 44, "#8fd68a")
             + "".join(at(x, WATER_Y - 6, rock("#aab3cc"), (size, .62))
                       for x, size in ((2870, 1.1), (3270, 1), (3060, 1.4)))
             + at(3070, WATER_Y, wash(340)))
    middle.band(hazed(at(1060, WATER_Y, ship(rng), .9) + pier + islet + at(3800, WATER_Y + 30, whale()), AIR, .22),
                890, 1410)

    near = scene.layer("near", .25)
    shore, sand = Ridge(1500, (3, 16, .3), (7, 6, 0)), "#fbe6b0"
    beach = (at(40, -34, Ridge(1500, (3, 16, .3), (16, 6, 0)).fill("#a9ecf2")) + at(0, -14, shore.fill(WHITE))
             + shore.fill(sand) + shore.plant(palm(), (330, 1.05), (2620, .95), sink=60)
             + shore.plant(at(0, 0, palm(), (-1, 1)), (220, .8), (3640, 1.05), sink=64)
             + "".join(shore.plant(beach_hut(colour), (x, .85), sink=70)
                       for x, colour in ((3060, "#ff9a8a"), (3240, "#7cc8f5"), (3420, "#ffd166")))
             + shore.plant(parasol("#ff8a8a"), (760, .8), sink=76)
             + shore.plant(rock("#c4c3d4"), (1750, .5), (1840, .3), sink=50)
             + streaks(dark(sand, .05), 16, 1590, 1680, rng)
             + specks(path("M-16 0Q-26 -28 0 -28Q26 -28 16 0Z", light(PINK, .3)), 9, 1600, 1690, rng))
    near.floor(hazed(sand, AIR, .12), 1700)
    near.band(hazed(beach, AIR, .12), 1020, 1720, resolution=.75)
    return scene
