"""A summer's day at the harbour. It adds a hump to carry the load over, and a lorry to load by hand.

The beach has lost its sand to the winter storms, and the sea wall wants new rocks. Then the crates for the ship wait
by the quay: the child lifts them onto the lorry, which takes them down to the ship.
"""
from levels import GameLevel
from levels.dumptruck import tipping
from levels.mini_games import pieces as mini_games
from places import HARBOUR
from props import docks, seaside

LENGTH = 14800
BEACH, WALL = 4800, 9600  # the gates
LORRY = 12000
GIVE_WAY = 20000
"""Milliseconds after which the lorry leaves by itself."""
HUMP_HEIGHT = 140


def add_scenery(level):
    level.decorate(seaside.HUTS[0], -800, 7300)
    level.decorate(seaside.HUTS[1], 3100, 13300)
    level.decorate(seaside.PALM, (600, .8), (5900, 1.1), 10200, 15600)
    level.decorate(docks.LIGHTHOUSE, 8300)
    level.decorate(docks.BOLLARD, 2400, 6600, 11200, 14100)
    level.decorate(docks.LIFE_RING, 5600, 10500)
    level.decorate(docks.WAREHOUSE, 13600)


def bake(out):
    level = GameLevel("dumptruck/200", HARBOUR, LENGTH)
    tipping.lay_ground(level, HUMP_HEIGHT, BEACH, WALL)
    add_scenery(level)
    tipping.beach(level, "beach", BEACH, lesson=True).cheered_by("dog", BEACH + 700)
    tipping.plot(level, "wall", WALL, kind="rocks").cheered_by("builder", WALL + 700)
    mini_games.lorry(level, LORRY, LENGTH + 500, give_way=GIVE_WAY)
    for left, right, count in ((300, 1000, 3), (2300, 3000, 4), (5200, 5900, 3), (7100, 7800, 4), (9900, 10500, 3)):
        level.coins(left, right, count)
    level.bake(out)
