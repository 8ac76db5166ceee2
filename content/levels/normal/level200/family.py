"""A day at the beach. The road itself begins to move, but nothing can go wrong yet.

Through the sand pies, over a see-saw and the dunes, across the lagoon on a wobbly bridge, off a trampoline, and over
the bay on the backs of turtles to the beach party.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from places import HARBOUR, soils
from props import creatures, docks, seaside
from scenes import GROUND_Y, do

LENGTH = 29000
LAGOON, BAY = (12600, 15000), (21600, 24300)
DUNE_Y = GROUND_Y - 380


def lay_ground(level):
    dunes = [(x, GROUND_Y - height) for x, height in ((7600, 0), (8700, 230), (9700, 90), (11300, 380))]
    level.ground([(level.left, GROUND_Y), *dunes, (LAGOON[0], DUNE_Y)], soil=soils.BEACH)
    level.ground([(LAGOON[1], DUNE_Y), (17000, DUNE_Y), (18700, GROUND_Y), (BAY[0], GROUND_Y)], soil=soils.BEACH)
    level.ground([(BAY[1], GROUND_Y), (level.right, GROUND_Y)], soil=soils.BEACH)


def add_scenery(level):
    level.decorate(seaside.PALM, -750, 7500, (7800, .75), 11900, 15600, (15900, .8), 20900, 24800, 30500)
    for hut, x in zip(seaside.HUTS * 2, (-2300, -1850, 100, 25450, 25900, 26350)):
        level.decorate(hut, x)
    level.decorate(seaside.PARASOLS[0], 1700, 9750, 18700)
    level.decorate(seaside.PARASOLS[1], 4300, 12150, 27700)
    level.decorate(seaside.SANDCASTLE, 2750, (16700, 1.25))
    level.decorate(seaside.BUCKET, 2150, 9350, 17350)
    level.decorate(seaside.SURFBOARDS, 6900, 21250)
    level.decorate(seaside.LIFEGUARD, 11250)
    level.decorate(seaside.ICE_CREAM_STAND, 20150)
    level.decorate(creatures.GULL, 8700, 15250)


def add_lagoon(level):
    surface = pieces.pool(level, *LAGOON, drop=330)
    pieces.leaper(level, creatures.FISH, LAGOON[0] + 700, surface, 380, 2.2)
    pieces.leaper(level, creatures.FISH, LAGOON[1] - 700, surface, 520, 2.9)
    pieces.plank_bridge(level, *LAGOON)
    for x in (13200, 13800, 14400):
        level.coin(x, DUNE_Y - 100)


def add_bay(level):
    surface = pieces.pool(level, *BAY, drop=250)
    pieces.leaper(level, creatures.DOLPHIN, sum(BAY) / 2, surface, 760)
    pieces.afloat(level, docks.SAILING_BOAT, BAY[1] - 400, surface, 130)
    turtles = pieces.hinged_bridge(level, *BAY, creatures.TURTLES, creatures.TURTLE_BACK, sag=30)
    for note, turtle in zip((1, 2, 3, 4, 5, 6, 7, 8, 8), turtles):
        turtle.on_vehicle(do.audio(name=f"car_note{note}"))
    for x in (22300, 22950, 23600):
        level.coin(x, GROUND_Y - 130)


def bake(out):
    level = GameLevel("normal/level200", HARBOUR, LENGTH, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("rabbit", 1350, flip=True)
    level.coins(1700, 2300, 2)
    level.scatter(seaside.SAND_PIE, 3500, (4, 3, 2, 1), "car_g_stone_break")
    pieces.see_saw(level, 5600)
    level.coin(*level.above(5600, 340))
    pieces.hop(level, creatures.CRAB, 8050, "car_jump")
    level.coins(8300, 9100, 3)
    pieces.wander(level, creatures.CRAB, 10000, 10700, 3, scale=.8)
    level.coins(10300, 10900, 2)
    add_lagoon(level)
    level.friend("dog", 16100, flip=True)
    level.scatter(seaside.COCONUT, 15900, (3, 2, 1), "car_wood_break")
    pieces.trampoline(level, 19300)
    for x, lift in ((19600, 400), (19830, 480), (20060, 440)):
        level.coin(*level.above(x, lift))
    add_bay(level)
    pieces.hop(level, creatures.SEAL, 25000, "car_horn")
    level.scatter(seaside.BEACH_BALL, 27000, (3, 2, 1), "car_boing")
    level.let_hop()
    level.bake(out)
