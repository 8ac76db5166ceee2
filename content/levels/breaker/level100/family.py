"""The old quarry. It teaches one thing: drive the ball into a wall, and the wall falls.

The quarry road is shut by three old walls, each bigger than the one before. Behind every wall a friend has been
waiting to get through.
"""
from levels import GameLevel
from levels.breaker import wall
from places import QUARRY
from props import CONE, mine
from scenes import GROUND_Y

LENGTH = 13000


def add_scenery(level):
    level.decorate(mine.CACTUS, -600, (1800, .8), 5200, (8600, 1.1), 12600)
    level.decorate(mine.ROCK, (-1500, 1.3), 900, (4200, .7), 7400, (11200, .9))
    level.decorate(mine.CART, 9800)
    level.decorate(mine.LANTERN, 2400, 6000, 10300)
    level.decorate(CONE, 2200, 5700, 9400)


def bake(out):
    level = GameLevel("breaker/100", QUARRY, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    wall(level, "quarry_wall1", 3000, 2, 4, friend="builder")
    wall(level, "quarry_wall2", 6600, 3, 6, colour="slate", friend="rabbit")
    wall(level, "quarry_wall3", 10200, 4, 8, colour="sandstone", friend="dog")
    for left, right, count in ((600, 2500, 4), (3900, 6000, 4), (7500, 9600, 4), (11000, 12500, 5)):
        level.coins(left, right, count)
    level.bake(out)
