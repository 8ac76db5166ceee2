"""The lost egg. It teaches one thing: drive up to what is in the way, and hold the hammer's button.

A rockfall has shut the canyon road. Beyond the boulders lies the mine, where one plain rock is a geode. Beyond the mine
lies an egg, and whoever is in it would like to get out and run to its mother.
"""
from dataclasses import replace

from kit import CREAM, PINK, PURPLE, YELLOW
from levels import GameLevel, hammer
from levels import set_pieces as pieces
from places import QUARRY
from props import CONE, creatures, gadgets, mine, prehistoric, seaside
from scenes import GROUND_Y, do

LENGTH = 22300
LEDGE_Y = GROUND_Y - 340
MINE = (10200, 15100)
GEODE_X, EGG_X, MOTHER_X = 12900, 18600, 20050
GEM_COLOURS = (mine.MINT, PINK, YELLOW, PURPLE)


def add_rockfall(level):
    small, tall, wide = prehistoric.BOULDERS
    builder = level.friend("builder", 3350, flip=True, greets=False)
    hammer.obstacle(level, "small_boulder", small, 2800, hammer.STONE, do.spine(target=builder, play="cheer"),
                    do.audio(name="car_g_ok", delay=400), blows=2, hint=True)
    level.coins(3700, 5700, 4)
    dog = level.friend("dog", 8750, flip=True, greets=False)
    hammer.obstacle(level, "tall_boulder", tall, 7200, replace(hammer.STONE, colour="#8fa3c4"), hint=True)
    hammer.obstacle(level, "wide_boulder", wide, 8100, replace(hammer.STONE, colour="#b79aa6"),
                    do.spine(target=dog, play="cheer"), do.audio(name="car_g_ok", delay=400))
    level.coins(9100, 10100, 3)


def add_mine(level):
    pieces.tunnel(level, *MINE)
    level.scenery.sprite(mine.FOSSIL, *level.above(11500, 470), scale=.8)
    level.decorate(mine.CART, 14300)
    level.decorate(mine.CRYSTALS[0], (10550, 1.3), (12150, 1), (14750, 1.5))
    level.decorate(mine.CRYSTALS[1], (11250, 1.1), (13750, 1.2))
    pieces.flutter(level, creatures.BAT, *level.above(13700, 560), seconds=2.5)
    halves, = level.decorate(prehistoric.OPEN_GEODE, GEODE_X, hidden=True)
    gems = [pieces.burst(level, art, *level.above(GEODE_X, 260), count=14, reach=720, spread=150, seconds=1.3,
                         tints=GEM_COLOURS, delay=delay)
            for art, delay in ((prehistoric.GEM, 150), (gadgets.STAR, 600))]
    hammer.obstacle(level, "geode", prehistoric.GEODE, GEODE_X, replace(hammer.STONE, colour=prehistoric.CRUST),
                    do.prop(target=halves, visible=True), do.audio(name="car_sparkle", delay=250), gems, blows=4)
    level.coins(13500, 15900, 5)


def add_egg(level):
    level.decorate(prehistoric.DINOSAUR, MOTHER_X, flip=True)
    baby = hammer.run_off(level, prehistoric.BABY_DINOSAUR, EGG_X, MOTHER_X - 760, 1.2, hidden=True, name="baby")
    shell = level.stand(prehistoric.EGG_SHELL, EGG_X, lift=-8, hidden=True)
    hearts = [pieces.burst(level, prehistoric.HEART, *level.above(MOTHER_X - 560, 560), count=7, reach=620, spread=110,
                           fall=0, seconds=1.6, delay=delay) for delay in (2300, 3300, 4300)]
    hammer.obstacle(level, "egg", prehistoric.EGG, EGG_X, hammer.Stuff(CREAM, "car_wood_break"),
                    [do.prop(target=thing, visible=True) for thing in (baby, shell)],
                    do.audio(name="car_chirrup", delay=400), do.path(target=baby, delay=1200),
                    do.audio(name="car_whale", delay=2200), hearts, blows=4)
    level.stand(prehistoric.NEST, EGG_X, lift=-14)
    level.coins(16600, 17200, 2)
    level.coins(20000, 21200, 3)


def add_scenery(level):
    level.decorate(mine.CACTUS, -700, (1500, .8), (4300, .9), (4520, .6), 6100, (9500, 1.1), 15700, 25300)
    level.decorate(mine.ROCK, (-1900, 1.5), (-450, .6), (2300, .5), (3150, .7), 5300, (6750, .8), (7650, 1.2),
                   (9750, .7))
    level.decorate(seaside.PALM, 16500, (16800, .7), (17700, 1.1))
    level.decorate(seaside.FERN, 16250, 17100, 17950, 19150, 19700, 21250)
    level.decorate(CONE, 1950, 2150, 6500)
    pieces.flutter(level, creatures.PARROT, *level.above(17400, 850), reach=1000, seconds=3.5)


def bake(out):
    level = GameLevel("hammer/100", QUARRY, LENGTH)
    level.ground([(level.left, GROUND_Y), (3700, GROUND_Y), (5800, LEDGE_Y), (8900, LEDGE_Y), (11000, GROUND_Y),
                  (14900, GROUND_Y), (16800, LEDGE_Y + 100), (level.right, LEDGE_Y + 100)])
    add_scenery(level)
    add_rockfall(level)
    add_mine(level)
    add_egg(level)
    level.bake(out)
