"""The street party. It teaches one thing: stop before the gate, and raise the platform until it touches.

The town is getting ready for its party after dark, but the lights are out, the balloons are stuck in the wires and the
bells are silent. The platform sets each right, and the square fills with fireworks.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.lift import reaching
from places import TOWN
from props import CONE, street
from props.festive import PARTY_COLOURS
from scenes import GROUND_Y, do

LENGTH = 13600
LIGHTS, BALLOONS, BELLS = 3600, 7600, 11300  # the gates


def add_scenery(level):
    level.decorate(street.HOUSES[0], -900, 5200, 12600)
    level.decorate(street.HOUSES[1], 1700, 9400)
    level.decorate(street.LAMP, -300, 2200, 6100, 9900)
    level.decorate(street.TREE, (600, .9), 4700, (8700, 1.1), 14800)
    level.decorate(street.BENCH, 1200, 10400)
    level.decorate(street.FLOWERS, 2700, 6500, 12200)
    level.decorate(street.FOUNTAIN, 13000)
    level.decorate(CONE, 4000, 8000, 11700)


def bake(out):
    level = GameLevel("lift/100", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    reaching.lights(level, "lights", LIGHTS, lesson=True).cheered_by("builder", LIGHTS + 500)
    reaching.balloons(level, "balloons", BALLOONS, lesson=True).cheered_by("rabbit", BALLOONS + 450)
    reaching.bells(level, "bells", BELLS, lesson=True).cheered_by("dog", BELLS + 450)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((600, 1800, 4), (4300, 5800, 4), (8300, 9800, 4), (12000, 13000, 5)):
        level.coins(left, right, count)
    level.bake(out)
