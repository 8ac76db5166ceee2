"""The big freeze. What is broken here sets something else going.

In the snowfall a penguin and a rabbit have frozen fast, and so has the drawbridge. Beyond it stand ice spires that ring
as they break, a glacier that takes a powder keg, and the biggest block of all, with a mammoth in it.
"""
from dataclasses import replace

from levels import GameLevel, hammer
from levels import set_pieces as pieces
from places import SNOW
from props import creatures, frozen, gadgets, mine, prehistoric
from scenes import GROUND_Y, do

LENGTH = 26500
PEAK_Y = GROUND_Y - 420
PENGUIN_X, RABBIT_X, SPIRES_X, GLACIER_X, MAMMOTH_X = 2800, 5900, 13200, 19500, 23200
RIVER = (9000, 9000 + 2 * gadgets.LEAF_LENGTH)


def hearts(level, x, lift, delay):
    return pieces.burst(level, prehistoric.HEART, *level.above(x, lift), count=6, reach=520, spread=100, fall=0,
                        seconds=1.4, delay=delay)


def add_frozen_friends(level):
    small, tall, _ = frozen.ICE_BLOCKS
    level.decorate(frozen.IGLOO, PENGUIN_X + 1350)
    level.decorate(frozen.PENGUIN, (PENGUIN_X + 960, .6), (PENGUIN_X + 1130, .5))
    penguin = hammer.run_off(level, frozen.PENGUIN, PENGUIN_X, PENGUIN_X + 720, 1.2, stride=240, name="penguin")
    hammer.obstacle(level, "penguin_ice", small, PENGUIN_X, hammer.ICE, do.audio(name="car_quack", delay=400),
                    do.path(target=penguin, delay=700), hearts(level, PENGUIN_X + 880, 260, 1800), hint=True)
    level.coins(3600, 4800, 3)
    rabbit = level.friend("rabbit", RABBIT_X, flip=True, greets=False)
    hammer.obstacle(level, "rabbit_ice", tall, RABBIT_X, hammer.ICE, do.spine(target=rabbit, play="cheer"),
                    do.audio(name="car_g_ok", delay=400), hearts(level, RABBIT_X, 380, 600))
    level.coins(6600, 7200, 2)


def add_bridge(level):
    """Its keeper is in the ice, and lowers it when he is out."""
    surface = pieces.pool(level, *RIVER)
    pieces.leaper(level, creatures.FISH, sum(RIVER) / 2, surface)
    lower = pieces.drawbridge(level, RIVER[0])
    keeper = level.friend("bear", RIVER[0] - 620, flip=True, greets=False)
    hammer.obstacle(level, "keeper_ice", frozen.ICE_BLOCKS[1], keeper.x, hammer.ICE,
                    do.spine(target=keeper, play="cheer"), lower)
    for index in range(3):
        level.coin(RIVER[0] + 400 + 500 * index, GROUND_Y - 170)
    level.decorate(creatures.SEAL, RIVER[1] + 650)


def add_spires(level):
    for index, (spire, colour, note) in enumerate(zip(frozen.ICE_SPIRES, frozen.SPIRE_COLOURS, (1, 3, 5, 8))):
        x = SPIRES_X + 420 * index
        stars = pieces.burst(level, gadgets.NOTE, *level.above(x, 420), count=3, reach=650, fall=0, tints=[colour])
        hammer.obstacle(level, f"spire{index + 1}", spire, x, replace(hammer.ICE, colour=colour),
                        do.audio(name=f"car_note{note}"), stars, blows=1)
    level.coins(15100, 17100, 4)


def add_mammoth(level):
    mammoth = hammer.run_off(level, frozen.MAMMOTH, MAMMOTH_X, MAMMOTH_X + 420, 1.3, stride=200, name="mammoth")
    fireworks = pieces.fireworks(level, *(level.above(MAMMOTH_X + x, lift)
                                          for x, lift in ((-300, 1000), (700, 1100), (200, 900))))
    hammer.obstacle(level, "mammoth_ice", frozen.ICE_BLOCKS[2], MAMMOTH_X, hammer.ICE,
                    do.audio(name="car_trumpeting", delay=700), do.path(target=mammoth, delay=900), fireworks,
                    hearts(level, MAMMOTH_X + 200, 620, 2200), do.weather(name="snow", play=False), blows=4)
    level.coins(24600, 25300, 2)


def add_scenery(level):
    level.decorate(frozen.FIR, -800, (-480, .7), (1650, .9), (4900, 1.1), (5150, .7), 6900, (11900, 1.1), (12200, .75),
                   15300, (16200, .8), (17300, 1.1), 20500, (21500, .8), (21800, 1.15), 29200)
    level.decorate(frozen.SNOWMAN, 7400, 15800, 21000)
    level.decorate(mine.CRYSTALS[0], 2100, 12650, (14900, 1.2), (19950, 1.3), 22450)


def bake(out):
    level = GameLevel("hammer/300", SNOW, LENGTH)
    level.ground([(level.left, GROUND_Y), (RIVER[0], GROUND_Y)])
    level.ground([(RIVER[1], GROUND_Y), (14900, GROUND_Y), (17300, PEAK_Y), (20100, PEAK_Y), (21900, PEAK_Y + 200),
                  (level.right, PEAK_Y + 200)])
    level.on_ready.append(do.weather(name="snow", play=True))
    add_scenery(level)
    add_frozen_friends(level)
    add_bridge(level)
    add_spires(level)
    hammer.blasting(level, "glacier", frozen.GLACIER, GLACIER_X, hammer.ICE)
    level.coins(20300, 21700, 3)
    add_mammoth(level)
    level.bake(out)
