"""The promenade. Everything the mixer has learnt: three hollows, the last of them wider, on the way to the boats.

The harbour's promenade has sunk in three places before the summer fair, and the last hollow is the widest. At the
quay, fireworks.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.concrete import road
from places import HARBOUR
from props import docks, seaside

LENGTH = 15000


def add_scenery(level):
    level.decorate(docks.BOLLARD, 900, 5600, 12400)
    level.decorate(docks.LIFE_RING, 2100, 9300)
    level.decorate(seaside.PALM, -500, (4600, .8), 8200, (13600, 1.1), 15600)
    level.decorate(docks.LIGHTHOUSE, 16300)


def bake(out):
    level = GameLevel("concrete/300", HARBOUR, LENGTH)
    road(level, ("pier", 3000, 3700, "engineer"), ("fair", 6800, 7500, "rabbit"), ("quay", 10400, 11200, "bear"))
    add_scenery(level)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((500, 2600, 4), (4200, 6400, 4), (8000, 10000, 4), (12000, 14400, 5)):
        level.coins(left, right, count)
    level.bake(out)
