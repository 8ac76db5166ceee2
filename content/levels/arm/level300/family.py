"""The winter wood. It puts it all together: a log for the first sledge, a boulder to wind up off the forest road, two
logs for the next sledge, and two rocks for the cart that mends the path to the hut.

Snow lies deep in the wood, and the hut by the frozen lake is cold. Its stove wants logs, the sledges wait to take them
there, and a boulder has rolled down onto the road. The path to the hut wants rocks to be firm again.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.arm import art, loading
from levels.mini_games import pieces as games
from places import SNOW
from props import frozen
from scenes import GROUND_Y, do

LENGTH = 17400
FIRST, STONE, SECOND, THIRD = 3600, 7400, 11200, 15000
GIVE_WAY = 30000
"""How long the boulder waits for a child who only holds the go pedal."""
SLEDGE = (art.SLEDGE, art.FULL_SLEDGE)


def add_scenery(level):
    level.decorate(frozen.FIR, -900, (1300, .8), 2500, (5400, .9), 6300, (9200, 1.1), 12900, (14100, .8), 16500, 18600)
    level.decorate(frozen.SNOWMAN, 600, 9900)
    level.decorate(art.PILE, 1800, 13300)
    level.decorate(frozen.IGLOO, 17900)
    level.decorate(frozen.PENGUIN, (5900, .6), (16300, .5))


def bake(out):
    level = GameLevel("arm/300", SNOW, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    level.on_ready.append(do.weather(name="snow", play=True))
    add_scenery(level)
    loading.logs(level, "first", FIRST, SLEDGE).cheered_by("bear", FIRST + 1000)
    games.stone(level, STONE, give_way=GIVE_WAY)
    loading.logs(level, "second", SECOND, SLEDGE, count=2).cheered_by("rabbit", SECOND + 1000)
    loading.rocks(level, "third", THIRD, count=2).cheered_by("dog", THIRD + 1000)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((600, 1900, 4), (4700, 6400, 4), (8400, 9600, 3), (12300, 13500, 3), (16100, 17000, 3)):
        level.coins(left, right, count)
    level.bake(out)
