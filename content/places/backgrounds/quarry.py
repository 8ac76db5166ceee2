"""A quarry in a red canyon at sunset: terraces, a winding tower, a stone arch and the bones of a dinosaur."""
import random

from kit import (CREAM, ORANGE, PINK, STEEL, TEAL, YELLOW, Picture, around, at, circle_outline, clipped, dark, disc,
                 ellipse, light, line, path, polygon, rect)
from scenes.background import Background

from . import air
from .buildings import lattice, window
from .land import Ridge, cactus, hazed, misty, rock, shaded, specks, streaks

AIR = "#ffe2b8"
FLOOR_Y = 1420
STONE = "#e08a68"
TIMBER = "#a8705a"


def cliff(steps, colour, inside=""):
    """Terraces, from the foot up, each given as (left, right, top)."""
    left, right, foot = [], [], 60
    for low, high, top in steps:
        left += [(low - 34, foot), (low, top)]
        right += [(high + 34, foot), (high, top)]
        foot = top
    outline = polygon(left + right[::-1], 20)
    layers = "".join(rect(-2000, y, 4000, 26 + y % 17, dark(colour, .07)) for y in range(-900, 0, 83))
    faces = "".join(path(polygon([(high - 80, top), (high + 60, top), (high + 60, 60), (high - 30, 60)]),
                         dark(colour, .5), opacity=.13) + rect(low - 10, top, high - low + 20, 16, light(colour, .3))
                    for low, high, top in steps)
    return path(outline, colour) + clipped(outline, layers + faces + inside)


def stone_arch(colour):
    outline = ("M-330 60L-290 -300Q-270 -470 -90 -490L130 -480Q290 -450 300 -280L350 60H170L150 -190"
               "Q130 -340 0 -345Q-130 -340 -150 -190L-170 60Z")
    return shaded(outline, colour, 215, "".join(rect(-400, y, 800, 30, dark(colour, .07)) for y in range(-430, 0, 90)))


def dinosaur():
    ribs = "".join(f"M{x} {y}q-16 40 4 {length}"
                   for x, y, length in ((-60, -36, 62), (-24, -46, 80), (12, -46, 80), (48, -36, 64)))
    bones = line("M-270 20Q-170 30 -100 -20Q0 -74 90 -24Q150 0 170 -110" + ribs
                 + "M-96 -16l-16 70l24 44h24M86 -20l16 66l-10 52h28",
                 CREAM, 14)
    return bones + ellipse(196, -128, 48, 28, CREAM) + disc(190, -136, 8, STONE) + line("M206 -116h32", STONE, 5)


def winding_tower():
    """Its wheel turns about (0, -560)."""
    return (lattice(520, 110, "#6f93b8", 12) + line("M50 -510L290 0M170 -250H55", "#6f93b8", 18)
            + rect(-90, -540, 180, 26, "#5c7ca6", 8) + line("M70 -610L370 -130", STEEL, 5)
            + rect(250, -150, 230, 190, "#c98f7a", 8) + path(polygon([(226, -140), (365, -226), (504, -140)], 10), TEAL)
            + window(320, -100, pane=YELLOW) + window(410, -100, pane=YELLOW))


def conveyor():
    lumps = "".join(disc(0, -y, 15, "#b3a6bd") for y in range(40, 620, 62))
    return (line("M200 0V-110M400 0V-230M200 -100L400 0", STEEL, 11)
            + at(0, 0, at(-30, 0, lumps) + lattice(640, 34, YELLOW, 9), angle=60)
            + path("M380 20Q500 -60 550 -190Q585 -240 620 -190Q680 -60 800 20Z", "#b3a6bd")
            + "".join(disc(x, y, 11, "#b3a6bd") for x, y in ((574, -300), (590, -262))))


def mine_mouth():
    return (rect(-80, -170, 160, 200, "#8a5560", 30) + line("M-88 20V-170M88 20V-170M-112 -176H112", TIMBER, 26)
            + disc(0, -128, 30, YELLOW, opacity=.35) + disc(0, -128, 14, "#ffec8a"))


def crystals(colour):
    shard = polygon([(-17, 0), (-21, -70), (0, -100), (21, -70), (17, 0)], 4)
    return "".join(at(x, 0, shaded(shard, colour, 2), size, angle)
                   for x, size, angle in ((-22, .7, -28), (24, .8, 24), (0, 1, 0)))


def mine_cart(load):
    tub = polygon([(-92, -126), (92, -126), (72, -32), (-72, -32)], 12)
    wheels = "".join(disc(x, -26, 24, STEEL) + disc(x, -26, 9, light(STEEL, .6)) for x in (-44, 44))
    return load + shaded(tub, "#7fa3c4", 50) + rect(-102, -134, 204, 22, "#9dbbd6", 9) + wheels


def build():
    rng = random.Random(6)
    scene = Background("bg5", ["#8f86e0", "#f59ab8", "#ffbf8f", AIR], 1300)
    air.add_sun(scene, 1750, 640, "#fff0a0", 1.35, rays=False)
    sky = air.add_clouds(scene, "#ffd9d6", "#ffbfb4", spots=[(x, y * .8, size) for x, y, size in air.CLOUD_SPOTS])
    sky.traveller(scene.art("birds", air.gulls("#a9709f").scaled(.7)), [(1250, 620), (1450, 560), (1650, 640)], 10)

    far = scene.layer("far", .05)
    mesas = "".join(at(x, 1330, cliff(steps, "#e3a0a6"), size) for x, size, steps in (
        (420, 1, [(-380, 380, -150), (-250, 230, -480)]), (1180, .9, [(-260, 260, -170), (-70, 60, -620)]),
        (2050, .8, [(-520, 520, -140), (-380, 300, -330)]), (3000, 1, [(-330, 330, -190), (-190, 170, -560)]),
        (3680, .85, [(-280, 300, -150), (-40, 90, -470)])))
    far.band(misty(mesas + Ridge(1270, (6, 14, 0)).fill("#eab0a8"), AIR, 900, 1500), 750, 1500, resolution=.5)

    middle = scene.layer("middle", .12)
    wheel = around(8, line("M0 0V-86", ORANGE, 9)) + line(circle_outline(0, 0, 86), ORANGE, 17) + disc(0, 0, 18, STEEL)
    middle.spinner(scene.art("wheel", Picture.centred(200, 200, hazed(wheel, AIR, .15))), 2700, FLOOR_Y - 580, 7)
    terraces = cliff([(-620, 560, -190), (-500, 400, -400), (-330, 220, -570)], STONE,
                     at(-110, -250, dinosaur(), .85) + at(330, 0, mine_mouth(), .8))
    pit = (at(1080, FLOOR_Y, terraces) + at(1760, FLOOR_Y, conveyor()) + at(2700, FLOOR_Y, winding_tower())
           + at(3720, FLOOR_Y, stone_arch(STONE)) + Ridge(FLOOR_Y, (4, 10, 0)).fill("#f0b284"))
    middle.band(hazed(pit, AIR, .22), 790, 1720)

    near = scene.layer("near", .25)
    ground, dust = Ridge(1520, (2, 14, .2), (5, 8, 0)), "#f2b978"
    rails = (rect(920, 1574, 560, 9, "#a08f9f")
             + "".join(rect(x, 1583, 40, 12, TIMBER, 4) for x in range(926, 1480, 64)))
    ore = "".join(disc(x, y, 30, "#b3a6bd") for x, y in ((-54, -134), (0, -150), (52, -136)))
    desert = (ground.plant(rock("#d98d70"), (240, 1.3), (1560, .9), (3330, 1.2)) + ground.fill(dust, 12)
              + ground.plant(cactus(), (620, 1), (2240, .8), (3560, 1.05), (3700, .6), sink=10)
              + ground.plant(crystals("#8fe3dc"), 400, (2980, .8), sink=30)
              + ground.plant(crystals(PINK), (1690, .8), sink=30)
              + rails + at(1100, 1578, mine_cart(ore), .9)
              + at(1300, 1578, mine_cart(at(0, -100, crystals("#8fe3dc"))), .9)
              + streaks(dark(dust, .06), 14, 1620, 1680, rng)
              + specks(at(0, 0, rock("#d98d70"), .2), 10, 1630, 1700, rng))
    near.floor(hazed(dust, AIR, .26), 1700)
    near.band(hazed(desert, AIR, .26), 1170, 1720, resolution=.75)
    return scene
