"""The new park. It teaches one thing: drive under the hopper, stop at the gate, and tip the load out.

The town is making a park where the old yard was. The sandpit is empty, the flower bed is bare and the builder has no
gravel for the path. Each hopper fills the skip with what one of them needs.
"""
from levels import GameLevel
from levels.dumptruck import tipping
from places import TOWN
from props import CONE, street
from scenes import GROUND_Y

LENGTH = 15600
SANDPIT, FLOWERS, PATH = 4800, 9300, 13800  # the gates


def add_scenery(level):
    level.decorate(street.HOUSES[0], -900, 7200, 15200)
    level.decorate(street.HOUSES[1], 2500, 11400)
    level.decorate(street.LAMP, -300, 2900, 6700, 11000, 14600)
    level.decorate(street.TREE, (500, .9), (5700, 1.1), (10200, .9), 16300)
    level.decorate(street.SLIDE, 5400)
    level.decorate(street.BENCH, 3000, 10700)
    level.decorate(street.FOUNTAIN, 15700)
    level.decorate(CONE, 1000, 12000)


def bake(out):
    level = GameLevel("dumptruck/100", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    level.let_hop()
    add_scenery(level)
    tipping.sandpit(level, "sandpit", SANDPIT, lesson=True).cheered_by("cat", SANDPIT + 700)
    tipping.flower_bed(level, "flowers", FLOWERS, lesson=True).cheered_by("rabbit", FLOWERS + 700)
    tipping.plot(level, "path", PATH, lesson=True).cheered_by("builder", PATH + 700)
    for left, right, count in ((200, 900, 3), (2100, 3000, 4), (6600, 7500, 4), (11100, 12000, 3), (14300, 15200, 3)):
        level.coins(left, right, count)
    level.bake(out)
