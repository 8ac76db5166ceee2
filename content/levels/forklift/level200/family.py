"""The harbour market. Stalls still want their pallets, and now a train at the quay wants shapes for its wagons.

By the boats the fishermen's market is short of apples, and the little harbour train cannot leave until each of its
wagons has its shape.
"""
from levels import GameLevel
from levels.forklift import stall
from levels.mini_games.matching import pieces as matching
from places import HARBOUR
from props import docks, seaside
from scenes import GROUND_Y

LENGTH = 15500
TRAIN_X = 7600
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(docks.BOLLARD, 700, 4700, 13200)
    level.decorate(docks.LIFE_RING, 1900, 12600)
    level.decorate(seaside.PALM, -600, (2600, .8), 14600, (15900, 1.1))
    level.decorate(docks.LIGHTHOUSE, 16600)


def bake(out):
    level = GameLevel("forklift/200", HARBOUR, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    stall(level, "apples", 3600, "engineer")
    matching.train(level, TRAIN_X, give_way=GIVE_WAY)
    stall(level, "pears", 13000, "cat")
    for left, right, count in ((500, 2200, 5), (4300, 6700, 5), (10800, 11800, 3), (13700, 15000, 4)):
        level.coins(left, right, count)
    level.bake(out)
