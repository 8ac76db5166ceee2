"""The new path in the park. It teaches one thing: drive the roller over the bumps, and they go flat.

The park's new path is all lumps, and nobody can skate on it. Three stretches of it wait for the roller; each one pressed
flat gets its painted line, and the friends who waited for it cheer.
"""
from levels import GameLevel
from levels.roller import flatten
from places import TOWN
from props import CONE, street
from scenes import GROUND_Y

LENGTH = 14000
STRETCHES = ((2200, 3400, "builder"), (6000, 7600, "rabbit"), (10200, 12000, "dog"))


def add_scenery(level):
    level.decorate(street.TREE, (-600, .9), 1500, (4600, 1.1), 8800, (13200, .9), 15200)
    level.decorate(street.LAMP, 400, 4200, 9400, 12800)
    level.decorate(street.BENCH, 900, 5000, 9000)
    level.decorate(street.FLOWERS, 1800, 5500, 8400, 13600)
    level.decorate(street.FOUNTAIN, 14700)
    level.decorate(street.SLIDE, 4800)
    level.decorate(CONE, 2000, 5800, 10000)


def bake(out):
    level = GameLevel("roller/100", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    for left, right, friend in STRETCHES:
        flatten(level, left, right, friend=friend)
    for left, right, count in ((600, 1800, 3), (3700, 5600, 4), (7900, 9900, 4), (12300, 13600, 6)):
        level.coins(left, right, count)
    level.bake(out)
