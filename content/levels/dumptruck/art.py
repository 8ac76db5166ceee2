"""The tipping levels' pictures: the heaps that a tipped load leaves, and the places that wait for one."""
import random

import kit
from jobs.loading import LOADS, lump
from kit import BROWN, GREEN, Picture, at, block, bolt, dark, line, solid
from props import WOOD
from scenes import Shelf

SHELF = Shelf("tipping")
HEAP_WIDTH, HEAP_HEIGHT = 760, 300


def _heap(kind):
    """A mound of the load, standing on the origin, with lumps showing in it."""
    colours = LOADS[kind]
    half = HEAP_WIDTH / 2 - 10
    mound = solid(f"M{-half} 0C{-half * .7} {-HEAP_HEIGHT * .9} {-half * .25} {-HEAP_HEIGHT} 0 {-HEAP_HEIGHT + 8}"
                  f"S{half * .7} {-HEAP_HEIGHT * .8} {half} 0Z", colours[0],
                  f"M{-half * .55} {-HEAP_HEIGHT * .55}Q{-half * .35} {-HEAP_HEIGHT * .85} {-half * .05} "
                  f"{-HEAP_HEIGHT * .9}", foot=26)
    rng = random.Random(kind)
    lumps = "".join(at(rng.uniform(-half * .6, half * .6), -rng.uniform(20, HEAP_HEIGHT * .6), lump(index, kind),
                       rng.uniform(.55, .8), rng.uniform(0, 360)) for index in range(12))
    return mound + lumps


HEAPS = {kind: SHELF.add(f"heap-{kind}", Picture.standing(HEAP_WIDTH + 40, HEAP_HEIGHT + 40, _heap(kind)))
         for kind in LOADS}
"""What a tipped load leaves where it was wanted."""


def _sandpit(width):
    """A low frame of planks, standing on the origin, open at the top."""
    half = width / 2
    hollow = solid(f"M{-half + 30} -16Q0 40 {half - 30} -16Z", dark(BROWN, .1), foot=0, edge=4)
    boards = "".join(block(x - 30, -110, 60, 120, WOOD, 14) + bolt(x, -80, 8) for x in (-half + 30, half - 30))
    rim = block(-half, -60, width, 40, WOOD, 14) + "".join(bolt(x, -40, 7) for x in range(int(-half) + 90,
                                                                                          int(half) - 60, 150))
    return hollow + rim + boards


SANDPIT = SHELF.add("sandpit", Picture.standing(1040, 160, _sandpit(1000)))


def _bed(width):
    """A bed of low stones round bare earth, with a few sprouts waiting for soil."""
    half = width / 2
    earth = solid(f"M{-half} 0Q0 -40 {half} 0Z", dark(BROWN, .25), foot=0, edge=4)
    stones = "".join(kit.ball(x, -8, 22, "#c9c2d6", 4) for x in range(int(-half) + 20, int(half), 64))
    sprouts = "".join(line(f"M{x} -20q-10 -30 -24 -40M{x} -20q10 -26 24 -34", GREEN, 7) for x in (-200, 40, 260))
    return earth + sprouts + stones


FLOWER_BED = SHELF.add("flower-bed", Picture.standing(1040, 100, _bed(1000)))


def _plot(width):
    """Pegs and a string round the builder's plot."""
    half = width / 2
    pegs = "".join(block(x - 12, -110, 24, 120, "#ff8a3d", 8) for x in (-half + 20, 0, half - 20))
    string = line(f"M{-half + 20} -96Q{-half / 2} -70 0 -96Q{half / 2} -70 {half - 20} -96", kit.WHITE, 5)
    return pegs + string


PLOT = SHELF.add("plot", Picture.standing(1040, 140, _plot(1000)))
WHEELBARROW = SHELF.add("wheelbarrow", Picture.standing(320, 200, line("M-40 -80L-90 -44M50 -70L60 -4", kit.INK, 10)
                                                         + line("M70 -140L150 -96", dark(kit.RED), 14)
                                                         + solid("M-130 -160H100L60 -70H-80Z", kit.RED, "M-110 -146H-20")
                                                         + kit.ball(-90, -44, 40, kit.STEEL)))
