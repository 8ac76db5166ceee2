"""The timber quay. It teaches one thing: take a log up in the jaws, bring it to the gate, and let it go over the wagon.

A ship is coming in for timber, and the wagons on the quay wait for their logs. Each wagon that gets one is loaded full,
and the train of wagons can go to the ship.
"""
from levels import GameLevel
from levels.arm import art, loading
from levels.set_pieces import fireworks
from places import HARBOUR
from props import BARREL, CRATE, docks
from scenes import GROUND_Y

LENGTH = 14000
FIRST, SECOND, THIRD = 3800, 7600, 11400  # the gates


def add_scenery(level):
    level.decorate(docks.WAREHOUSE, -900, 9300)
    level.decorate(docks.DOCK_CRANE, 2500, 13200)
    level.decorate(docks.BOLLARD, 600, 5400, 10200, 12700)
    level.decorate(docks.LIFE_RING, 1500, 8900)
    level.decorate(docks.ANCHOR, 4900)
    level.decorate(art.PILE, 1900, 6100, 9800)
    level.decorate(CRATE, 5700, 13600)
    level.decorate(BARREL, 2200, 12400)
    level.decorate(docks.LIGHTHOUSE, 15000)


def bake(out):
    level = GameLevel("arm/100", HARBOUR, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    loading.logs(level, "first", FIRST, lesson=True).cheered_by("builder", FIRST + 1000)
    loading.logs(level, "second", SECOND, lesson=True).cheered_by("dog", SECOND + 1000)
    loading.logs(level, "third", THIRD, lesson=True).cheered_by("engineer", THIRD + 1000)
    level.on_finish.append(fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((600, 2200, 4), (4800, 6200, 4), (8600, 10000, 4), (12200, 13300, 5)):
        level.coins(left, right, count)
    level.bake(out)
