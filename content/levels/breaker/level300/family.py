"""The snowy pass. Everything the ball has learnt, and a cannon for what it cannot reach.

Snow and ice have shut the mountain pass. Walls of ice fall to the ball; a pile of crates beside a cannon wants the
cannon's ball; the tallest wall of all stands before the hut at the top.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.breaker import wall
from levels.mini_games import pieces as games
from places import SNOW
from props import frozen
from scenes import GROUND_Y

LENGTH = 15500
CANNON_X = 8200
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(frozen.FIR, -700, (1500, .8), 4300, (5600, 1.2), 11600, (13300, .9), 16200)
    level.decorate(frozen.SNOWMAN, 2300, 12400)
    level.decorate(frozen.IGLOO, 16600)
    level.decorate(frozen.PENGUIN, (4700, .6), (14600, .5))


def bake(out):
    level = GameLevel("breaker/300", SNOW, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    wall(level, "pass_wall1", 3200, 3, 6, colour="cream", friend="bear")
    games.cannon(level, CANNON_X, give_way=GIVE_WAY)
    wall(level, "pass_wall2", 11200, 4, 8, colour="slate", friend="rabbit")
    wall(level, "pass_wall3", 13600, 5, 10, colour="sandstone", friend="engineer")
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((600, 2700, 4), (3900, 6200, 4), (9200, 10800, 3), (12000, 13200, 2), (14200, 15300, 4)):
        level.coins(left, right, count)
    level.bake(out)
