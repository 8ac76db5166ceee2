"""The countryside behind the menus. No camera moves it, so its layers drift by themselves."""
import random

from kit import CREAM, PINK, WHITE, YELLOW, at, clipped, disc, ellipse, line, path, polygon, rect
from scenes.background import PERIOD, Background

from . import air
from .buildings import cottage, skyline, windmill, windmill_sails
from .land import Ridge, bush, fence, fir, flower, hazed, misty, mountain, poplar, shaded, specks, tree
from .site import tower_crane

DAY = "#e4f7ff"
EVENING = "#fff0d4"


def sheep():
    face = "#8d87a3"
    wool = "".join(disc(x, y, 25, WHITE) for x, y in ((-30, -46), (0, -56), (28, -46), (-14, -34), (16, -34)))
    return line("M-22 0V-24M22 0V-24", face, 9) + wool + ellipse(54, -56, 19, 15, face) + disc(59, -60, 3, WHITE)


def barn():
    red = "#ee7568"
    return (shaded(polygon([(-140, 30), (-140, -150), (-90, -240), (0, -284), (90, -240), (140, -150), (140, 30)]), red,
                   104)
            + line("M-152 -140L-96 -246L0 -292L96 -246L152 -140", CREAM, 20) + disc(0, -200, 24, CREAM)
            + line("M-60 10V-124H60V10M-60 -124L60 10M60 -124L-60 10", CREAM, 11))


def fields(ridge, colour, furrow):
    """A hill with slanting rows of crops."""
    rows = "".join(path(polygon([(x, 900), (x + 128, 900), (x - 600, 2000), (x - 728, 2000)]), furrow)
                   for x in range(0, PERIOD + 1024, 256))
    return ridge.fill(colour) + clipped(ridge.outline(), rows)


def _meadow(scene, air_colour, grass, plants, drift, level=1560):
    rng = random.Random(1)
    near = scene.layer("near", .25, drift)
    back, front = Ridge(level, (2, 34, .3), (5, 10, 0)), Ridge(level + 150, (3, 26, .7))
    flowers = "".join(specks(flower(colour), 10, level + 230, level + 440, rng) for colour in (WHITE, PINK, YELLOW))
    drawing = plants(back) + back.fill(hazed(grass, WHITE, .14), 14) + front.fill(grass, 12) + flowers
    near.floor(hazed(grass, air_colour, .1), level + 450)
    near.band(hazed(drawing, air_colour, .1), level - 450, level + 470, resolution=.7)


def home():
    """The road of the home level runs in front of it, and the title hangs in its sky."""
    rng = random.Random(5)
    scene = Background("bg_home", ["#4fb8ff", "#9adaff", DAY], 1300)
    bow = air.rainbow(1000)
    scene.sky.sprite(scene.art("rainbow", bow, resolution=.4), 1366, 950)
    air.add_sun(scene, 2330, 420)
    air.add_clouds(scene, drift=.4).traveller(scene.art("balloon", air.balloon("#ff7d72"), resolution=.7),
                                              [(1750, 640), (1770, 550)], 6)

    town = at(2900, 0, skyline(700, (260, 500), ["#aed6f5", "#bcdff8"], rng, 1380))
    crane = at(3000, 1380, hazed(tower_crane(760, YELLOW, rect(-70, 0, 140, 60, "#ff8a7a", 10)), DAY, .35), .7)
    peaks = "".join(at(x, 1400, mountain(width, height, "#a9cff2")) for x, width, height in
                    ((300, 1100, 430), (1000, 1300, 540), (3800, 900, 360)))
    scene.layer("far", .05).band(misty(peaks + town + crane, DAY, 1080, 1400), 700, 1400, resolution=.5)

    middle = scene.layer("middle", .12)
    hills = Ridge(1390, (2, 50, .6), (3, 24, .1))
    farm = (hills.plant(windmill(), 1080, sink=20) + hills.plant(barn(), (2950, .7), sink=24)
            + hills.plant(cottage("#fff0d0", "#f07f6a"), (1900, .55), (300, .6), sink=18)
            + hills.plant(tree(), (1720, .5), (2080, .42), (3150, .5), (520, .5), (3700, .55))
            + fields(hills, "#ade394", "#a2dd8b") + hills.plant(sheep(), (1400, .7), (1520, .6), (2450, .7), sink=60))
    middle.band(hazed(farm, DAY, .2), 900, 1700)
    middle.spinner(scene.art("sails", windmill_sails(), resolution=.6), 1080, hills.y(1080) - 310, 14)

    _meadow(scene, DAY, "#86d273", lambda ridge: (
        ridge.plant(tree(fruit="#ff8a7a"), (760, 1), (3330, 1.05)) + ridge.plant(poplar(), (80, .9), (3560, .9))
        + ridge.plant(fence(420), 2150, sink=26) + ridge.plant(bush(blossom=WHITE), 980, 1750, 2800, 3900)), 0)
    return scene


def course():
    """Behind the cards of things to build: a fresh morning with balloons."""
    scene = Background("bg_course", ["#5cc8f2", "#a9e8f0", "#f0fce8"], 1500)
    sky = air.add_clouds(scene, drift=.35)
    for i, (colour, x, y) in enumerate((("#ff8f84", 820, 760), ("#ffc94d", 2100, 330), ("#a98bf0", 3300, 820))):
        sky.traveller(scene.art(f"balloon{i}", air.balloon(colour), resolution=.7), [(x, y), (x + 20, y - 90)], 5 + i)

    peaks = "".join(at(x, 1600, mountain(width, height, "#a5dbe0")) for x, width, height in
                    ((300, 1300, 480), (1300, 1500, 620), (2400, 1200, 440), (3350, 1500, 580)))
    scene.layer("far", .05, .1).band(misty(peaks, "#f0fce8", 1250, 1600), 950, 1600, resolution=.5)
    hills = Ridge(1580, (2, 56, .1), (5, 18, .3))
    woods = (hills.plant(fir("#6cc49a"),
                         *((x, .4 + x % 7 / 30) for x in (150, 260, 380, 1500, 1610, 2600, 2720, 2830, 3700)))
             + hills.plant(cottage(CREAM, "#f07f6a"), (900, .55), (3200, .5), sink=18) + hills.fill("#b4e69c", 12)
             + hills.plant(sheep(), (1900, .7), (2030, .6), sink=60))
    scene.layer("middle", .12, .25).band(hazed(woods, "#f0fce8", .2), 1260, 1900)
    _meadow(scene, "#f0fce8", "#8fd87c", lambda ridge: (
        ridge.plant(tree(), 500, (2350, .9), (3500, 1)) + ridge.plant(bush(blossom=PINK), 760, 1500, 2900)), .5, 1740)
    return scene


def gallery():
    """Behind the child's own vehicles: a golden afternoon with kites."""
    scene = Background("bg_gallery", ["#7fc4f5", "#cfdcf5", "#ffe3d0", EVENING], 1550)
    air.add_sun(scene, 2440, 1230, "#ffe58a", rays=False)
    sky = air.add_clouds(scene, "#fffaf2", "#ffe6dc", drift=.3)
    for i, (colour, x, y) in enumerate((("#ff8f84", 900, 900), ("#5fc9d6", 2900, 760))):
        sky.traveller(scene.art(f"kite{i}", air.kite(colour), resolution=.8),
                      [(x, y), (x + 70, y - 60), (x + 150, y - 20)], 4 + i)

    ranges = (Ridge(1380, (3, 70, .2), (7, 20, 0)).fill("#e6cfe0")
              + Ridge(1470, (2, 60, .7), (5, 24, .2)).fill("#efd0c4"))
    scene.layer("far", .05, .1).band(misty(ranges, EVENING, 1400, 1750), 1270, 1750, resolution=.4)
    hills = Ridge(1600, (2, 50, .35), (3, 22, .1))
    farm = (hills.plant(barn(), (1200, .6), sink=22)
            + hills.plant(poplar("#f0b45a"), (950, .5), (1030, .42), (2700, .5), (2790, .55))
            + hills.plant(cottage(CREAM, "#7d8fc9"), (3000, .5), sink=18) + fields(hills, "#f5dc8c", "#f0d27c"))
    scene.layer("middle", .12, .25).band(hazed(farm, EVENING, .18), 1280, 1900)
    _meadow(scene, EVENING, "#b5d66e", lambda ridge: (
        ridge.plant(tree("#ffa85c"), 420, (2500, .85)) + ridge.plant(tree("#f58a70"), (1700, .9), 3450)
        + ridge.plant(bush("#9cc95f"), 680, 2100, 3150)), .5, 1750)
    return scene
