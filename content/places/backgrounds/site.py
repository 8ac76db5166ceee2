"""A building site at noon: cranes over half-built houses, behind heaps, pipes and hoardings."""
import random

from kit import (BLUE, CREAM, ORANGE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, Picture, at, box_outline, clipped, dark,
                 disc, hazard_stripes, light, line, path, polygon, rect)
from scenes.background import PERIOD, Background

from . import air
from .buildings import PANE, lattice, skyline, window
from .land import Ridge, hazed, misty, rock, shaded, specks, streaks

AIR = "#fdf6dc"
YARD_Y = 1420
CONCRETE = "#b9c1d6"
BRICK = "#ee9070"
BAY, STOREY = 130, 120


def tower_crane(height, colour, load):
    top = -height
    return (lattice(height + 60, 58, colour) + at(-230, top, lattice(800, 44, colour, 8), angle=90)
            + path(polygon([(-28, top - 60), (0, top - 170), (28, top - 60)]), colour)
            + line(f"M-210 {top - 22}L0 {top - 166}L420 {top - 22}", STEEL, 5)
            + rect(-236, top + 10, 110, 76, CONCRETE, 10)
            + rect(10, top + 26, 92, 84, WHITE, 16) + rect(44, top + 38, 48, 42, "#8fd2f5", 9)
            + rect(410, top + 20, 60, 22, STEEL, 7) + line(f"M440 {top + 30}v150l-64 60h128l-64 -60", STEEL, 5)
            + at(440, top + 238, load))


def bricks(columns, rows, colour=BRICK):
    return "".join(rect(column * 52 + row % 2 * 26, -26 - row * 27, 49, 24, light(colour, (row + column) % 3 * .09), 5)
                   for row in range(rows) for column in range(columns - row % 2))


def shell(storeys, finished, wall):
    """A house going up: `storeys` lists the height of each bay, of which `finished` have their walls."""
    body = ""
    for bay, count in enumerate(storeys):
        x = bay * BAY
        for storey in range(count):
            y = -(storey + 1) * STOREY
            if storey < finished - bay % 2:
                body += rect(x, y, BAY, STOREY, wall) + window(x + BAY / 2, y + 38, 56, 52)
            elif storey == finished - bay % 2:
                body += at(x + 12, y + STOREY, bricks(2, 2 + bay % 2, wall))
            body += (rect(x - 9, y, 18, STOREY, dark(CONCRETE, .08))
                     + rect(x + BAY - 9, y, 18, STOREY, dark(CONCRETE, .08))
                     + rect(x - 20, y - 6, BAY + 40, 20, CONCRETE, 6))
        body += line(f"M{x - 4} {-count * STOREY}v-44m10 44v-36m{BAY - 10} 36v-44m10 44v-36", "#c08a70", 4)
    return body


def scaffold(storeys):
    return "".join(line(f"M0 {-i * STOREY}v-150M96 {-i * STOREY}v-150M0 {-i * STOREY}l96 {-STOREY}", BLUE, 7)
                   + rect(-14, -(i + 1) * STOREY - 6, 124, 14, "#e8b070", 5) for i in range(storeys))


def silo(colour):
    tank = polygon([(-76, -430, 50), (76, -430, 50), (76, -190), (16, -100), (-16, -100), (-76, -190)], 10)
    return (line("M-70 0V-200M70 0V-200M-70 -10L70 -150M70 -10L-70 -150", STEEL, 9)
            + shaded(tank, WHITE, 34, rect(-80, -340, 160, 56, colour) + rect(-80, -272, 160, 14, colour)))


def cabin():
    colour = "#62b8f0"
    ribs = "".join(line(f"M{x} -170V0", dark(colour, .08), 5) for x in range(-170, 180, 34))
    return (shaded(box_outline(-190, -186, 380, 186, 14), colour, 164, ribs) + rect(-204, -202, 408, 28, WHITE, 12)
            + window(-110, -136, 70, 56) + window(-10, -136, 70, 56) + rect(64, -146, 74, 146, YELLOW, 8)
            + rect(80, -128, 42, 40, PANE, 6))


def hoarding(panels):
    boards = "".join(rect(i * 120, -150, 114, 156, WHITE if i % 2 else TEAL, 8) for i in range(panels))
    return boards + hazard_stripes(0, -112, panels * 120 - 6, 30, 56, (YELLOW, light(STEEL, .1)))


def pipes():
    ring = disc(0, 0, 52, CONCRETE) + disc(0, 0, 35, dark(CONCRETE, .3)) + disc(5, 7, 26, dark(CONCRETE, .18))
    return "".join(at(x, y, ring) for x, y in ((-106, -50), (0, -50), (106, -50), (-53, -141), (53, -141), (0, -232)))


def sand_heap(colour):
    outline = "M-260 10Q-150 -50 -80 -160Q-10 -250 70 -160Q150 -50 270 10Z"
    grains = "".join(disc(x, y, 7, dark(colour, .12))
                     for x, y in ((-70, -70), (0, -140), (40, -50), (-140, -20), (120, -30)))
    spade = line("M0 0V-130M-20 -134h40", "#c98f5a", 11) + rect(-24, -40, 48, 60, SILVER, 12)
    return at(60, -160, spade, angle=18) + path(outline, colour) + clipped(outline, at(150, 40, path(
        outline, dark(colour, .09))) + grains)


def mixer():
    drum = polygon([(-62, 34), (-62, -20), (-32, -76), (32, -76), (62, -20), (62, 34), (0, 60)], 18)
    return (line("M-56 0L0 -110L60 -16", STEEL, 11) + disc(60, -22, 26, STEEL) + disc(60, -22, 10, SILVER)
            + at(0, -140, shaded(drum, ORANGE, 24, rect(-70, -14, 140, 16, CREAM))
                 + rect(-38, -84, 76, 16, dark(ORANGE), 8),
                 angle=-32))


def barrier():
    return (line("M-70 0V-100M70 0V-100", SILVER, 12) + hazard_stripes(-100, -96, 200, 38, 50, (WHITE, RED))
            + disc(-70, -116, 14, YELLOW))


def build():
    rng = random.Random(8)
    scene = Background("bg4", ["#3fc3e6", "#9fe5ec", AIR], 1300)
    air.add_sun(scene, 1330, 290)
    sky = air.add_clouds(scene, shade="#dcf4f4")
    sky.traveller(scene.art("airship", air.airship("#ff9a5c"), resolution=.7), [(2950, 420), (2960, 380)], 5)

    far = scene.layer("far", .05)
    cranes = "".join(at(x, 1350, hazed(tower_crane(900, STEEL, ""), "#8fcfdc", 1), (side * .62, .62))
                     for x, side in ((500, 1), (2150, -1), (3300, 1)))
    towers = skyline(PERIOD - 100, (220, 520), ["#b4e0e4", "#a8d9e2", "#c2e6e4"], rng, 1350)
    far.band(misty(cranes + towers, AIR, 950, 1500), 660, 1500, resolution=.5)

    middle = scene.layer("middle", .12)
    loads = (rect(-110, 0, 220, 30, RED, 5) + "".join(disc(x, 15, 5, light(RED)) for x in range(-90, 100, 36)),
             at(-78, 80, bricks(3, 3)) + rect(-86, 78, 172, 14, "#d9a066", 4))
    for i, (x, height, colour) in enumerate(((1000, 930, YELLOW), (2560, 800, ORANGE))):
        crane = hazed(tower_crane(height, colour, loads[i]), AIR, .2)
        middle.landmark(f"crane{i}", Picture(830, height + 200, crane, -245, -height - 180), x, YARD_Y)
    yard = Ridge(YARD_Y, (3, 8, 0))
    works = (at(1180, YARD_Y, shell((4, 4, 3, 2), 2, BRICK)) + at(1720, YARD_Y, scaffold(2))
             + at(2760, YARD_Y, shell((3, 3, 4), 3, "#ffd98a")) + at(3170, YARD_Y, scaffold(4))
             + at(160, YARD_Y, shell((2, 3, 3, 3), 2, "#9fd0f5")) + at(40, YARD_Y, scaffold(2))
             + yard.plant(silo(RED), 2050, (3620, .9)) + yard.plant(silo(TEAL), (2220, .85))
             + yard.plant(sand_heap("#c9c3cf"), (3860, .8), (800, .7)) + yard.fill("#f0d9a4"))
    middle.band(hazed(works, AIR, .34), 870, 1720)

    near = scene.layer("near", .25)
    ground, earth = Ridge(1530, (4, 7, .2)), "#e6bd78"
    stock = (ground.plant(hoarding(5), 60, 2230) + ground.plant(sand_heap("#f7cd6e"), 1130, (3480, 1.15))
             + ground.fill(earth, 12) + ground.plant(cabin(), 1900, sink=30)
             + ground.plant(pipes(), (3050, .9), sink=34)
             + ground.plant(mixer(), 1480, sink=40) + ground.plant(barrier(), 780, 3920, sink=44)
             + ground.plant(bricks(4, 4) + rect(-8, -2, 222, 14, "#c98f5a", 4), 2560, sink=44)
             + streaks(dark(earth, .06), 14, 1600, 1680, rng)
             + specks(at(0, 0, rock("#cfc3b8"), .2), 12, 1600, 1690, rng))
    near.floor(hazed(earth, AIR, .32), 1700)
    near.band(hazed(stock, AIR, .32), 1170, 1720, resolution=.75)
    return scene
