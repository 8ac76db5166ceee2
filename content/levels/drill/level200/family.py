"""The frozen lake. It adds a second hole: drill one, back up a little, and drill the next.

The penguins want to fish, but the lake is frozen hard. The drill bores them holes in the ice, one for each penguin, and
a fish leaps out of every hole. On the far shore the hot spring has frozen over too.
"""
from levels import GameLevel
from levels.drill import wells
from places import SNOW
from props import frozen
from scenes import do

LENGTH = 14200
FIRST, SECOND, SPRING = 3600, 7700, 11800  # the gates


def add_scenery(level):
    level.decorate(frozen.FIR, -900, (900, .8), (5300, .9), (9500, 1.1), (13400, .8), 15600)
    level.decorate(frozen.IGLOO, 1700, 16300)
    level.decorate(frozen.SNOWMAN, 5700, 9900)


def bake(out):
    level = GameLevel("drill/200", SNOW, LENGTH)
    wells.lay_ground(level, FIRST, SECOND, SPRING)
    level.on_ready.append(do.weather(name="snow", play=True))
    add_scenery(level)
    wells.fishing(level, "penguin", FIRST, lesson=True).cheered_by("bear", FIRST + 2050)
    wells.fishing(level, "penguins", SECOND, 2).cheered_by("rabbit", SECOND + 2100)
    wells.pond(level, "spring", SPRING, creature=frozen.PENGUIN).cheered_by("dog", SPRING + 2050)
    for left, right, count in ((500, 1700, 4), (5000, 6000, 4), (9100, 10100, 4), (12300 + 1200, 14000, 5)):
        level.coins(left, right, count)
    level.bake(out)
