"""The big market. Everything the fork has learnt: three stalls, and the tower of toy bricks at the toy stall.

At the building site's summer market three stalls wait for their pallets, and the toy stall's brick tower has tumbled
down.
"""
from levels import GameLevel
from levels.forklift import stall
from levels.mini_games.matching import pieces as matching
from places import SITE
from props import BARREL, CONE, CRATE, TRESTLE
from scenes import GROUND_Y

LENGTH = 17000
TOWER_X = 7400
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(CONE, 800, 5600, 10200, 15600)
    level.decorate(TRESTLE, 1500, 9800)
    level.decorate(BARREL, 2500, 12300)
    level.decorate(CRATE, 300, (450, .8), 16400)


def bake(out):
    level = GameLevel("forklift/300", SITE, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    stall(level, "apples", 3800, "builder")
    matching.toy_bricks(level, TOWER_X, give_way=GIVE_WAY)
    stall(level, "pears", 11000, "dog")
    stall(level, "plums", 14800, "bear")
    for left, right, count in ((500, 2300, 4), (4500, 6600, 4), (8200, 9600, 3), (11800, 13400, 3), (15500, 16600, 3)):
        level.coins(left, right, count)
    level.bake(out)
