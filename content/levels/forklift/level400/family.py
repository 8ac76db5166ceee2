"""The island market. Stalls still want their pallets, and now one of them lies over the water, where the ferry goes.

The harbour's fruit market has a stall on the quay and one on the island. Apples for the quay first; then the ferry,
steered with its wheel, takes the forklift over to the island, whose stall is short of pears.
"""
from levels import GameLevel
from levels.forklift import stall
from levels.mini_games import pieces as games
from levels.set_pieces.water import afloat, leaper, pool
from places import HARBOUR
from props import creatures, docks, seaside
from scenes import GROUND_Y

LENGTH = 15000
WATER = (6000, 8600)


def add_scenery(level):
    level.decorate(docks.BOLLARD, 700, 4800, 5700, 8900, 13400)
    level.decorate(docks.LIFE_RING, 1900, 5300)
    level.decorate(docks.WAREHOUSE, -800)
    level.decorate(seaside.PALM, (9600, .8), 11000, 14300, (15900, 1.1))
    level.decorate(seaside.HUTS[0], 12800)
    level.decorate(docks.LIGHTHOUSE, 16600)


def bake(out):
    level = GameLevel("forklift/400", HARBOUR, LENGTH)
    level.ground([(level.left, GROUND_Y), (WATER[0], GROUND_Y)])
    level.ground([(WATER[1], GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    surface = pool(level, *WATER)
    afloat(level, seaside.BUOY, WATER[0] + 500, surface)
    afloat(level, creatures.DUCK, WATER[1] - 600, surface, draught=40)
    leaper(level, creatures.FISH, (WATER[0] + WATER[1]) / 2, surface)
    stall(level, "apples", 3600, "engineer")
    games.ferry(level, *WATER)
    stall(level, "pears", 11800, "cat")
    for left, right, count in ((500, 2100, 5), (4300, 5500, 4), (9000, 10300, 4), (12600, 14400, 4)):
        level.coins(left, right, count)
    level.bake(out)
