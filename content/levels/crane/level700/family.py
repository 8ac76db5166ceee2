"""A day at the quarry, for the magnet above all.

A treasure chest that the diggers found goes onto a lorry. Then the yard's own magnet, worked with its buttons, puts
a crate of crystals onto the big lorry, which takes it away; and the day ends with fireworks.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, Haul, carrier
from levels.mini_games import pieces as mini_games
from places import QUARRY
from props import mine
from scenes import GROUND_Y, do

LENGTH = 14000
MAGNET_X = 8400
GONE = "crystals_gone"


def add_scenery(level):
    level.decorate(mine.CACTUS, -600, (4300, .8), 15100)
    level.decorate(mine.CRYSTALS[0], (1200, .8), (5600, 1.1), 12400)
    level.decorate(mine.CRYSTALS[1], (1400, .6), (12100, .9))
    level.decorate(mine.CART, (6400, .8))
    level.decorate(mine.ROCK, -200, (5000, .9), (13300, 1.1))
    level.decorate(mine.TOADSTOOLS, (2700, .8))


def load_chest(level):
    lorry, set_off = carrier(level, sites.LORRIES[1], 3900, way=2000, seconds=4)
    job = Haul(level, "chest", loads.CHEST, 2800, level.above(3900, sites.LORRY_BED), layer=lorry)
    job.then(set_off).cheered_by("builder", 3300).opens_gate()


def send_crystals(level):
    """The yard's magnet and its lorry. Once that has gone, friends cheer and stars fly."""
    mini_games.magnet_lorry(level, MAGNET_X, level.right - 600, gone=GONE)
    x = MAGNET_X + 2600
    friend = level.friend("dog", x, greets=False)
    stars = pieces.burst(level, sites.HEART, *level.above(x, 300), count=8, fall=0, seconds=1.5)
    level.behind.mark(*level.above(x, 400), name="crystals_cheer").on_load(
        do.event_register(event=GONE, once=True, listener=[do.spine(target=friend, play="cheer"),
                                                            do.audio(name="car_sparkle"), stars]))


def bake(out):
    level = GameLevel("crane/700", QUARRY, LENGTH, zoom=ZOOM)
    level.ground([(level.left, GROUND_Y), (4800, GROUND_Y), (5600, GROUND_Y - 150), (6600, GROUND_Y - 150),
                  (7300, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    load_chest(level)
    send_crystals(level)
    level.on_finish.append(pieces.fireworks(level, *(level.above(LENGTH + x, 800) for x in (-500, 500, 0))))
    for left, right, count in ((700, 1700, 4), (4900, 5500, 3), (5700, 6500, 4), (11700, 13200, 6)):
        level.coins(left, right, count)
    level.bake(out)
