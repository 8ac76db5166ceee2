"""The working harbour."""
from kit import (BLUE, CREAM, GLASS, GREEN, INK, ORANGE, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, at, ball,
                 block, box_outline, circle_outline, dark, disc, flat, hazard_stripes, light, line, polygon, rect,
                 solid, tube)
from kit.faces import bear, bust, cap
from kit.signs import sign
from places.backgrounds import harbour
from places.backgrounds.buildings import lattice

from . import SHELF, centred, prop, standing
from .seaside import life_ring

FERRY_DECK = 1700
"""The length of the ferry's deck, which lies along the middle of its picture."""


def _container(colour, symbol):
    ribs = line("".join(f"M{x} 40V210" for x in range(50, 560, 42)), dark(colour, .16), 12)
    return (block(0, 0, 600, 260, colour, 12, inside=ribs) + disc(300, 126, 76, light(colour, .8))
            + at(300, 126, sign(symbol, colour), .9))


def _anchor():
    return (tube("M0 -270V-24M-70 -220H70M-120 -120Q-100 -24 0 -24Q100 -24 120 -120" + circle_outline(0, -304, 32),
                 STEEL, 26) + "".join(flat(polygon([(x - 38, -100), (x * 1.06, -166), (x + 38, -100)], 8), STEEL)
                                      for x in (-118, 118)))


def _warehouse():
    wall = "#e2795f"
    bricks = "".join(rect(x + y % 140, y, 70, 26, dark(wall, .1), 6) for x in range(-520, 500, 210)
                     for y in range(-560, 0, 70))
    slats = line("".join(f"M-220 {y}H220" for y in range(-370, 0, 50)), dark(TEAL, .18), 7)
    return (solid(polygon([(-480, 20), (-480, -520), (0, -760), (480, -520), (480, 20)]), wall, foot=0, inside=bricks)
            + tube("M-520 -510L0 -770L520 -510", "#5f7fb8", 44) + block(-220, -420, 440, 450, TEAL, inside=slats)
            + ball(0, -570, 84, CREAM) + at(0, -516, _anchor(), .34)
            + "".join(block(x - 50, -380, 100, 140, GLASS, 40) for x in (-350, 350)))


def _crane():
    return (lattice(1000, 120, YELLOW, 16) + at(-260, -1000, lattice(960, 70, YELLOW, 13), angle=90)
            + line("M-240 -1030L0 -1190L660 -1030", STEEL, 7) + tube("M0 -1000V-1190", YELLOW, 20, 4)
            + block(-290, -990, 150, 120, STEEL) + block(-90, -960, 200, 170, RED, 26)
            + block(0, -936, 86, 84, GLASS, 14, 4) + block(-130, -70, 260, 90, STEEL)
            + line("M520 -970V-760L400 -690M520 -760L640 -690", STEEL, 7)
            + at(370, -690, _container(GREEN, "heart"), .5))


def _ferry():
    half = FERRY_DECK / 2
    hull = polygon([(-half, 0), (half, 0), (half - 30, 160), (half - 190, 330), (190 - half, 330),
                    (30 - half, 160)], 16)
    trim = (rect(-half, 0, FERRY_DECK, 44, WHITE) + rect(-half, 190, FERRY_DECK, 200, "#3f5fa8")
            + "".join(disc(x, 108, 34, WHITE) + disc(x, 108, 23, GLASS) for x in range(-600, 700, 200)))
    rail = tube(f"M{60 - half} -120H{half - 60}" + "".join(f"M{x} -120V0" for x in range(-790, 800, 158)), WHITE, 10, 4)
    house = (block(-560, -690, 150, 260, YELLOW, inside=rect(-560, -650, 150, 50, RED))
             + block(-660, -440, 640, 450, WHITE, 30) + block(-360, -680, 320, 250, WHITE, 30)
             + rect(-326, -646, 252, 180, GLASS, 22) + at(-200, -556, bust(bear() + cap(BLUE), BLUE), .82)
             + block(-390, -716, 380, 50, BLUE, 20) + block(-690, -466, 700, 46, BLUE, 20)
             + "".join(ball(x, -310, 48, GLASS) for x in (-540, -340, -140)))
    return house + rail + life_ring(420, -84, 46) + solid(hull, RED, foot=0, inside=trim)


def _bridge_tower():
    stone = "#c3cbe0"
    blocks = "".join(rect(-120 + y % 160, y, 80, 34, dark(stone, .1), 8) for y in range(-640, 0, 80))
    return (block(-140, -720, 280, 740, stone, inside=blocks) + block(-170, -770, 340, 70, stone)
            + solid(polygon([(-180, -766), (0, -1010), (180, -766)], 16), BLUE, "M-90 -820L-20 -920")
            + flat(box_outline(-44, -620, 88, 140, 44), YELLOW) + ball(0, -1010, 24, YELLOW))


CONTAINERS = [prop(f"container-{symbol}", 600, 260, _container(colour, symbol))
              for colour, symbol in ((RED, "star"), (BLUE, "drop"), (YELLOW, "bolt"), (GREEN, "heart"),
                                     (PURPLE, "music"))]
BOLLARD = standing("bollard", 150, 130, block(-40, -100, 80, 120, STEEL) + block(-62, -124, 124, 48, STEEL, 22)
                   + tube("M-42 -52L42 -44M-42 -30L42 -22", "#f0d9a8", 12, 3))
LIFE_RING = standing("life-ring", 190, 330, block(-14, -320, 28, 340, WHITE, 10) + life_ring(0, -210, 62))
ANCHOR = standing("anchor", 340, 360, _anchor())
WAREHOUSE = standing("warehouse", 1100, 810, _warehouse())
DOCK_CRANE = standing("dock-crane", 1440, 1210, _crane())
LIGHTHOUSE = standing("lighthouse", 440, 1120, at(0, 0, harbour.lighthouse(), 1.55))
BRIDGE_TOWER = standing("bridge-tower", 380, 1040, _bridge_tower())
FERRY = centred("ferry", FERRY_DECK + 20, 1460, _ferry())
SAILING_BOAT = SHELF.add("sailing-boat", harbour.sailing_boat(RED).scaled(2))
TYRE = prop("tyre", 140, 140, ball(70, 70, 70, light(INK, .15)) + disc(70, 70, 34, SILVER) + disc(70, 70, 20, STEEL))
PARCEL = prop("parcel", 150, 130, block(0, 0, 150, 130, "#e3b575", 8, inside=rect(60, 0, 30, 50, CREAM))
              + at(112, 88, sign("up", ORANGE), .36))
RAM = centred("ram", 130, 1000, rect(-56, -500, 112, 1000, dark(SILVER, .4)) + rect(-50, -500, 100, 1000, SILVER)
              + rect(-34, -500, 20, 1000, WHITE))
LIFT_DECK = centred("lift-deck", 1720, 400, tube(
    "M-800 0V-150H800V0" + "".join(f"M{x} -150V0" for x in range(-600, 800, 200)), YELLOW, 12, 4)
    + ball(-800, -168, 24, RED) + ball(800, -168, 24, RED) + block(-300, 60, 600, 70, STEEL)
    + solid(box_outline(-850, 0, 1700, 76, 12), YELLOW, foot=0, inside=hazard_stripes(-850, 18, 1700, 58, 100)))
