"""Market day. It teaches one thing: slide the fork under the pallet, lift it onto the counter, and let it down.

The market is opening, and two stalls are still waiting for their apples. Each pallet lies on the road before its
stall.
"""
from levels import GameLevel
from levels.forklift import stall
from places import TOWN
from props import CONE, street
from scenes import GROUND_Y

LENGTH = 11000


def add_scenery(level):
    level.decorate(street.HOUSES[0], -900, 6900)
    level.decorate(street.HOUSES[1], 1500, 10200)
    level.decorate(street.LAMP, -200, 2600, 5200, 8600, 11400)
    level.decorate(street.TREE, (400, .9), 5800, (11800, 1.1))
    level.decorate(street.FLOWERS, 1900, 7400)
    level.decorate(CONE, 900, 9000)


def bake(out):
    level = GameLevel("forklift/100", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    stall(level, "apples", 3800, "builder")
    stall(level, "pears", 8000, "rabbit")
    for left, right, count in ((600, 2200, 5), (4600, 6600, 6), (8800, 10500, 6)):
        level.coins(left, right, count)
    level.bake(out)
