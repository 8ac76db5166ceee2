"""The quarry road. It adds to the first: two rocks for one cart, fetched one after the other, and a boulder on the road
that a crank winds up.

The quarry's carts wait for the rocks that have fallen onto the road, and a boulder has rolled down right across it. The
last cart wants two rocks, so the vehicle backs up for the second.
"""
from levels import GameLevel
from levels.arm import loading
from levels.mini_games import pieces as games
from places import QUARRY
from props import CONE, mine
from scenes import GROUND_Y

LENGTH = 15000
FIRST, STONE, SECOND = 3800, 7600, 11600
GIVE_WAY = 30000
"""How long the boulder waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(mine.CACTUS, -700, (1500, .8), 5600, 9400, (13600, .9), 16000)
    level.decorate(mine.ROCK, (-1400, 1.3), 2500, (6300, .8), 10100, (14200, 1.2))
    level.decorate(mine.CART, 900)
    level.decorate(mine.PIT_PROP, 5200, 13200)
    level.decorate(CONE, 2100, 6900, 10500)


def bake(out):
    level = GameLevel("arm/200", QUARRY, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    loading.rocks(level, "first", FIRST, lesson=True).cheered_by("engineer", FIRST + 1000)
    games.stone(level, STONE, give_way=GIVE_WAY)
    loading.rocks(level, "second", SECOND, count=2).cheered_by("bear", SECOND + 1000)
    for left, right, count in ((600, 2000, 4), (4900, 6600, 5), (8200, 9900, 4), (12700, 14000, 4)):
        level.coins(left, right, count)
    level.bake(out)
