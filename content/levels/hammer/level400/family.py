"""The muddy lane. What is in the way still wants the hammer, and now the lane is so muddy that a tow truck pulls the
vehicle through.

After the rain the lane to the building site is one long puddle. A hoarding has blown across it first; in the mud a tow
truck waits, whose slider sets how fast it tows the vehicle through; beyond, the site's garden wall wants knocking down.
"""
from levels import GameLevel, hammer
from levels.mini_games import pieces as games
from places import SITE
from props import BARREL, CONE, TRESTLE, ruins, street
from scenes import GROUND_Y, do

LENGTH = 16000
HOARDING_X, TOW_X, TOW_STOP, WALL_X = 2800, 5600, 10000, 12600


def add_mud(level):
    """Puddles along the lane, from where the tow truck waits to where it lets go."""
    for x in range(TOW_X - 700, TOW_STOP, 900):
        level.behind.sprite(street.PUDDLE, *level.above(x, street.PUDDLE.height / 2 - 30))
    level.decorate(CONE, TOW_X - 1100, TOW_STOP + 300)


def add_scenery(level):
    level.decorate(TRESTLE, 1300, 11000)
    level.decorate(BARREL, 4200, 14200)
    level.decorate(street.TREE, -700, (4000, .9), (10900, 1.1), 15300)
    level.decorate(street.LAMP, 500, 13700)


def bake(out):
    level = GameLevel("hammer/400", SITE, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    add_mud(level)
    engineer = level.friend("engineer", HOARDING_X + 600, flip=True, greets=False)
    hammer.obstacle(level, "hoarding", ruins.HOARDING, HOARDING_X, hammer.TIMBER,
                    do.spine(target=engineer, play="cheer"), do.audio(name="car_g_ok", delay=400), blows=2)
    games.tow_truck(level, TOW_X, TOW_STOP)
    builder = level.friend("builder", WALL_X + 700, flip=True, greets=False)
    hammer.obstacle(level, "garden_wall", ruins.GARDEN_WALL, WALL_X, hammer.MASONRY,
                    do.spine(target=builder, play="cheer"), do.audio(name="car_g_ok", delay=400), blows=1)
    for left, right, count in ((500, 2200, 4), (3700, 4700, 3), (10500, 11900, 4), (13500, 15000, 6)):
        level.coins(left, right, count)
    level.bake(out)
