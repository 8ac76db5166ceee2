"""Up in the snowy mountains, with a river to cross.

The road climbs past the penguins to where a sledge has spilt its presents. Then a wide river cuts the road: the cable
car waits at its edge, and its crank hauls the vehicle across, over the water. On the far side the road runs down
through the snow, where penguins jump up to see who comes, and over one more hill to the ski huts, where everybody
cheers.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.mini_games import pieces as games
from places import SNOW
from props import fair, frozen
from scenes import GROUND_Y, do

LENGTH = 17600
HILL = GROUND_Y - 300
RIVER = (5600, 8600)
DROP = 520
"""From the banks down to the water."""
GIVE_WAY = 20000
"""After which the cable car sets off by itself, for a child who only holds the go pedal."""
SLOPE = (9600, 11000)
BUMP = (13400, 15200)
"""The last hill, 250 high."""


def lay_ground(level):
    level.ground([(level.left, GROUND_Y), (1800, GROUND_Y), (3400, HILL), (RIVER[0], HILL)])
    level.ground([(RIVER[1], HILL), (SLOPE[0], HILL), (SLOPE[1], GROUND_Y), (BUMP[0], GROUND_Y),
                  ((BUMP[0] + BUMP[1]) / 2, GROUND_Y - 250), (BUMP[1], GROUND_Y), (level.right, GROUND_Y)])


def add_scenery(level):
    level.decorate(frozen.FIR, -900, (1100, .8), (3900, .9), (9300, .8), 11500, (13000, .9), 15700, (16800, .8),
                   (19600, .9))
    level.decorate(frozen.IGLOO, 2300, 18900)
    level.decorate(frozen.SNOWMAN, 500, 4900, 10400, 16300)
    level.decorate(frozen.PENGUIN, 1500, 2900, 10200)


def add_river(level):
    left, right = RIVER
    pieces.pool(level, left, right, drop=DROP)
    games.cable_car(level, left, right, give_way=GIVE_WAY)
    for across in (.35, .55, .75):
        level.coin(left + (right - left) * across, HILL - 200)


def bake(out):
    level = GameLevel("normal/level700", SNOW, LENGTH, coin_count=17)
    lay_ground(level)
    add_scenery(level)
    level.on_ready.append(do.weather(name="snow", play=True))
    level.coins(600, 1700, 4)
    level.scatter(fair.PRESENT, 4300, (3, 2, 1), "car_pop")
    level.coins(3700, 4000, 2)
    level.coins(4800, 5200, 2)
    add_river(level)
    level.friend("bear", RIVER[1] + 850)
    level.zone(SLOPE[0]).on_vehicle(do.snow_dust(enable=1))
    level.zone(SLOPE[1] + 200).on_vehicle(do.snow_dust(enable=0))
    level.coins(SLOPE[0] + 300, SLOPE[1] - 300, 2)
    for x in (11900, 12700):
        pieces.hop(level, frozen.PENGUIN, x, "car_chirrup")
    level.coins(11300, 11500, 2)
    level.coins(BUMP[0] + 600, BUMP[1] - 600, 2)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    level.bake(out)
