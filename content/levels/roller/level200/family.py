"""The toy road. The roller still presses bumps flat, and now the road it makes must be finished by hand.

At the building site a new road is going down. Its bumps want the roller; a stretch of toy road has lost its coloured
tiles, which the child lays back; and the site's gate opens with a button.
"""
from levels import GameLevel
from levels.mini_games import pieces as games
from levels.mini_games.matching import pieces as matching
from levels.roller import flatten
from places import SITE
from props import BARREL, CONE, CRATE, TRESTLE, street
from scenes import GROUND_Y

LENGTH = 16000
TILES_X, GATE_X = 6800, 11600
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(CONE, 1900, 4100, 6300, 11100, 14900)
    level.decorate(TRESTLE, 1300, 8000, 12300)
    level.decorate(BARREL, 800, 10700, (15300, 1.2))
    level.decorate(CRATE, 500, (650, .8), 7700, 14700)
    level.decorate(street.LAMP, -200, 5900, 15800)


def bake(out):
    level = GameLevel("roller/200", SITE, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    flatten(level, 2200, 3800, friend="builder")
    flatten(level, 4300, 5600, friend="engineer", height=90)
    matching.road_tiles(level, TILES_X, give_way=GIVE_WAY)
    flatten(level, 8200, 10400, friend="rabbit", height=90)
    games.gate(level, GATE_X, "control", "buttons", "controller_base", give_way=GIVE_WAY)
    flatten(level, 12600, 14400, friend="dog", height=110)
    for left, right, count in ((600, 1800, 3), (3900, 4200, 2), (5800, 6300, 2), (7900, 8100, 2), (10500, 11200, 3),
                               (14600, 15600, 5)):
        level.coins(left, right, count)
    level.bake(out)
