"""The harbour parade. Everything the roller has learnt, on the way to the boats.

The harbour's promenade must be smooth before the parade comes. Its bumps grow taller, a tower of toy bricks has fallen
over, and the sign at the pier wants its shape before the gate to the quay opens. At the quay, fireworks.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.mini_games.matching import pieces as matching
from levels.roller import flatten
from places import HARBOUR
from props import BARREL, CRATE, docks, seaside
from scenes import GROUND_Y

LENGTH = 17000
TOWER_X, SIGN_X = 5600, 12000
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(docks.BOLLARD, 900, 4300, 9300, 14200)
    level.decorate(docks.LIFE_RING, 2000, 10600)
    level.decorate(seaside.PALM, -500, (3100, .8), 8400, (13300, 1.1), 17600)
    level.decorate(CRATE, 7300, (7450, .7), 15100)
    level.decorate(BARREL, 11000, 16000)
    level.decorate(docks.LIGHTHOUSE, 18200)


def bake(out):
    level = GameLevel("roller/300", HARBOUR, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    flatten(level, 1800, 3600, friend="engineer", height=90)
    matching.toy_bricks(level, TOWER_X, give_way=GIVE_WAY)
    flatten(level, 7800, 10200, friend="cat", height=110)
    matching.shape_sign(level, SIGN_X, give_way=GIVE_WAY)
    flatten(level, 13400, 15600, friend="bear", height=120)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((500, 1600, 3), (3800, 4900, 3), (6600, 7600, 2), (10400, 11400, 3), (15800, 16700, 6)):
        level.coins(left, right, count)
    level.bake(out)
