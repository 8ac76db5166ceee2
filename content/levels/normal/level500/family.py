"""The treasure hunt.

From the pirates' ship a whale carries the vehicle through a shower of rain to their island. There it goes past the
totems, through a cave full of crystals and over a rope bridge, to the chest that the octopus guards.
"""
from kit import BLUE, PINK, YELLOW, light
from levels import GameLevel
from levels import set_pieces as pieces
from levels.furniture import COIN
from places import HARBOUR, soils
from props import creatures, gadgets, mine, seaside
from scenes import GROUND_Y, do

LENGTH = 30000
SEA = (4600, 11000)
CAVE = (15600, 20500)
COVE = (22600, 24800)
CLIFF_Y = GROUND_Y - 500
CHEST_X = 28000


def lay_ground(level):
    level.ground([(level.left, GROUND_Y), (SEA[0], GROUND_Y)])
    level.ground([(SEA[1], GROUND_Y), (13100, GROUND_Y), (14400, GROUND_Y - 280), (15400, GROUND_Y - 280),
                  (17300, GROUND_Y + 60), (18300, GROUND_Y + 60), (20700, CLIFF_Y), (COVE[0], CLIFF_Y)],
                 soil=soils.ISLAND)
    level.ground([(COVE[1], CLIFF_Y), (level.right, CLIFF_Y)], soil=soils.ISLAND)


def add_scenery(level):
    level.decorate(seaside.PIRATE_SHIP, 2300)
    level.decorate(seaside.KEG, -600, -450, 1450, 4300)
    level.decorate(seaside.PALM, -1000, 11500, (11800, .75), 13300, 14900, 21200, (22200, 1.1), 25300, 27200, 31500)
    level.decorate(seaside.FERN, 11300, 12800, 14200, 15200, 20900, 22300, 25100, 26300, 28600)
    level.decorate(seaside.TOTEM, 12400, 14500, 21700, 26700)
    for x, lift in ((1000, 800), (13800, 700), (21500, 750), (26000, 700)):
        pieces.flutter(level, creatures.PARROT, *level.above(x, lift), reach=1000, seconds=3.5)


def add_whale(level):
    """It rises and sinks with the swell, and the rain lasts as long as the crossing."""
    left, right = SEA
    surface = pieces.pool(level, left, right, drop=320)
    pieces.leaper(level, creatures.DOLPHIN, left + 2500, surface, 620)
    pieces.leaper(level, creatures.FISH, left + 5400, surface, 460, 2.4)
    pieces.afloat(level, seaside.BUOY, left + 4300, surface)
    for index, x in enumerate(range(left + 1900, right - 1000, 800)):
        pieces.flutter(level, creatures.RAIN_CLOUD, x, GROUND_Y - 900 - index % 2 * 130, reach=120, seconds=5)
    stroke = (right - left - pieces.DECK_LENGTH) / 4
    spout = pieces.burst(level, gadgets.DROP, left + 1300, GROUND_Y, count=24, reach=1000, spread=60, seconds=1.4,
                         tints=(light(BLUE), light(BLUE, .8)))
    pieces.ride(level, creatures.WHALE, left, GROUND_Y, [(stroke, -90), (stroke, 90)] * 2, sound="car_weather_rain",
                speed=520, name="whale",
                on_start=[do.audio(name="car_whale"), spout, do.weather(name="rain", play=True, delay=1500)],
                on_arrival=[do.weather(name="rain", play=False), do.audio(name="car_whale")])
    for step in range(1, 5):
        level.coin(left + pieces.SEAT + (step - .1) * stroke, GROUND_Y - 210)


def add_cave(level):
    left, right = CAVE
    pieces.tunnel(level, left, right, soils.ISLAND)
    level.decorate(mine.CRYSTALS[0], (16000, 1.4), (17500, 2), (19300, 1.3), (20100, 1))
    level.decorate(mine.CRYSTALS[1], (16600, 1), (17750, 1.3), (18900, 1.8))
    level.decorate(mine.TOADSTOOLS, 17000, 18250, 19750)
    for x in (16600, 18000, 19400):
        pieces.flutter(level, creatures.BAT, *level.above(x, 520), seconds=2.5)
    for x, note in ((16000, 5), (16600, 6), (17500, 8), (18900, 6), (19300, 5), (20100, 8)):
        level.zone(x).on_vehicle(do.audio(name=f"car_note{note}"), pieces.burst(
            level, gadgets.STAR, *level.above(x, 150), count=5, reach=380, fall=0, tints=(mine.MINT, PINK)))
    level.coins(16500, 19500, 5)


def add_cove(level):
    surface = pieces.pool(level, *COVE, drop=330)
    pieces.leaper(level, creatures.DOLPHIN, sum(COVE) / 2, surface, 700)
    pieces.plank_bridge(level, *COVE)
    for x in (23200, 23700, 24200):
        level.coin(x, CLIFF_Y - 100)


def add_treasure(level):
    shut, = level.decorate(seaside.CHEST, (CHEST_X, 1.3))
    opened, = level.decorate(seaside.OPEN_CHEST, (CHEST_X, 1.3), hidden=True)
    pieces.hop(level, creatures.OCTOPUS, CHEST_X + 420, "car_jump")
    gold = [pieces.burst(level, art, *level.above(CHEST_X, 260), count=16, reach=900, spread=80, seconds=1.3,
                         tints=tints, delay=delay)
            for art, tints, delay in ((COIN, ("#ffffff",), 0), (gadgets.STAR, (YELLOW, PINK, mine.MINT), 400))]
    pieces.button(level, CHEST_X - 750, do.remove(target=shut), do.prop(target=opened, visible=True),
                  do.audio(name="car_sparkle"), gold)


def bake(out):
    level = GameLevel("normal/level500", HARBOUR, LENGTH, lowest=GROUND_Y + 60, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("bear", 1250, flip=True)
    level.coins(1900, 2700, 2)
    level.scatter(seaside.KEG, 3450, (3, 2, 1), "car_wood_break")
    add_whale(level)
    pieces.hop(level, creatures.CRAB, 12000, "car_jump")
    level.scatter(seaside.COCONUT, 12950, (4, 3, 2, 1), "car_wood_break")
    level.coins(13700, 14900, 3)
    add_cave(level)
    level.scatter(mine.BOULDER, 21100, (2, 2, 1), "car_g_stone_break")
    add_cove(level)
    level.friend("dog", 25800, flip=True)
    add_treasure(level)
    level.let_hop()
    level.bake(out)
