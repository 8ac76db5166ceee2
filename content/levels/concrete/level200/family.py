"""The crossing. Hollows still want concrete, and now the crossing's barrier is wound up with a crank.

At the edge of the building site a street crosses the works' road. Its hollows want paving, and the works' barrier
rises when its crank is turned.
"""
from levels import GameLevel
from levels.concrete import road
from levels.mini_games import pieces as games
from places import SITE
from props import BARREL, CONE, TRESTLE

LENGTH = 14000
GATE_X = 7200
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(CONE, 800, 5400, 12600)
    level.decorate(TRESTLE, 1800, 9400)
    level.decorate(BARREL, 6000, 13300)


def bake(out):
    level = GameLevel("concrete/200", SITE, LENGTH)
    road(level, ("works", 3000, 3700, "engineer"), ("yard", 10000, 10800, "dog"))
    add_scenery(level)
    games.gate(level, GATE_X, "control_joystick", "joystick", "controller_joystick", ext_direction=1,
               give_way=GIVE_WAY)
    for left, right, count in ((600, 2600, 5), (4400, 6400, 4), (7800, 9600, 4), (11500, 13300, 4)):
        level.coins(left, right, count)
    level.bake(out)
