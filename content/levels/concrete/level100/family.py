"""The bumpy street. It teaches one thing: stop over a hollow, and pour until it is paved.

The street to the school has two hollows in it. The mixer fills each with concrete, and the road is smooth again.
"""
from levels import GameLevel
from levels.concrete import road
from places import TOWN
from props import street

LENGTH = 11000


def add_scenery(level):
    level.decorate(street.HOUSES[0], -900, 5200)
    level.decorate(street.HOUSES[1], 1500, 9600)
    level.decorate(street.LAMP, -200, 3600, 7400, 11400)
    level.decorate(street.TREE, (500, .9), 6100, (10700, 1.1))
    level.decorate(street.HYDRANT, 2500, 8300)


def bake(out):
    level = GameLevel("concrete/100", TOWN, LENGTH)
    road(level, ("school", 3000, 3700, "builder"), ("shop", 7000, 7800, "cat"))
    add_scenery(level)
    for left, right, count in ((600, 2600, 5), (4300, 6500, 6), (8500, 10400, 6)):
        level.coins(left, right, count)
    level.bake(out)
