"""The snowy square. It puts all of it together: what is caught up high to be touched free, somebody to fetch down,
somebody to take up, and the bells to ring for the evening.

Snow is falling on the square before the winter fair. The balloons for the fair have blown into the wires, a kitten is
up the big fir, the chick has fallen from its bird house, and nobody has rung the bells yet.
"""
from levels import GameLevel
from levels.lift import art, reaching
from places import SNOW
from props import frozen
from scenes import GROUND_Y, do

LENGTH = 16400
BALLOONS, KITTEN, CHICK, BELLS = 3500, 7000, 10500, 14100  # the gates


def add_scenery(level):
    level.decorate(frozen.FIR, -900, (1200, .8), (5200, .9), 8800, (12300, .7), 15400, 17800)
    level.decorate(frozen.IGLOO, 2300, 16900)
    level.decorate(frozen.SNOWMAN, 600, 9300, 13000)
    level.decorate(frozen.PENGUIN, 5800, 12600)


def bake(out):
    level = GameLevel("lift/300", SNOW, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    level.on_ready.append(do.weather(name="snow", play=True))
    add_scenery(level)
    reaching.balloons(level, "balloons", BALLOONS).cheered_by("bear", BALLOONS + 450)
    reaching.fetch_down(level, "kitten", KITTEN, art.KITTEN, (art.TREE, art.TREE_PERCH), home=KITTEN + 700,
                        greeter=art.MOTHER_CAT)
    reaching.fetch_up(level, "chick", CHICK, art.CHICK, (art.LOW_WALL, art.LOW_WALL_HEIGHT), art.BIRD_HOUSE,
                      art.BIRD_HOUSE_LEDGE).cheered_by("rabbit", CHICK + 500)
    reaching.bells(level, "bells", BELLS).cheered_by("dog", BELLS + 450)
    for left, right, count in ((700, 2100, 4), (4200, 5600, 4), (11300, 12800, 4), (15000, 16000, 5)):
        level.coins(left, right, count)
    level.bake(out)
