"""The treasure hunt. The hook goes fishing, and the child takes the helm of a ship.

A chest is hauled out of the lagoon for the pirates, the steamer crosses the sea among dolphins, and on the island a
sandcastle gets its towers.
"""
from levels import GameLevel, furniture
from levels import set_pieces as pieces
from levels.crane import plant
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, Haul, pier
from places import HARBOUR, soils
from props import creatures, docks, seaside
from scenes import GROUND_Y, do

LENGTH = 16500
LAGOON, SEA = (1700, 1700 + sites.SANDBAR_LENGTH), (6200, 11800)


def add_scenery(level):
    level.decorate(seaside.PALM, -600, (4500, .9), (5500, .7), 12500, (12900, .7), (15300, .9), 17900)
    level.decorate(seaside.HUTS[0], (150, .9))
    level.decorate(seaside.PARASOLS[1], (1300, .8), (13700, .8))
    level.decorate(seaside.FERN, 4250, 12700)
    level.decorate(seaside.TOTEM, (12150, .8))
    level.decorate(seaside.BUCKET, (14950, .6))
    level.decorate(docks.LIFE_RING, 5950)
    pieces.wander(level, creatures.CRAB, 5000, 5600, 3, scale=.6)


def raise_treasure(level):
    surface, bed = pier(level, *LAGOON)
    pieces.leaper(level, creatures.FISH, LAGOON[0] + 400, surface, 300, 2.4)
    pieces.flutter(level, creatures.PARROT, *level.above(3900, 620), reach=400)
    level.front.sprite(sites.SANDBAR, sum(LAGOON) / 2, bed)
    job = Haul(level, "treasure", loads.CHEST, 2500, level.above(3950), floor=bed)
    opened = level.stand(seaside.OPEN_CHEST, 3950, lift=-8, hidden=True, scale=.9)
    gold = pieces.burst(level, furniture.COIN, *level.above(3950, 200), count=14, reach=560, spread=80, fall=1.1,
                        seconds=1.4, delay=600)
    job.then(do.remove(target=job.placed, delay=600), do.prop(target=opened, visible=True, delay=600),
             do.audio(name="car_coin", delay=600), gold).cheered_by("cat", 4350).opens_gate()


def cross_the_sea(level):
    surface = plant.ship(level, *SEA)
    pieces.afloat(level, seaside.BUOY, 8500, surface, 70)
    pieces.leaper(level, creatures.DOLPHIN, 9200, surface, 700)
    pieces.afloat(level, creatures.OCTOPUS, 10200, surface, 130)
    pieces.leaper(level, creatures.DOLPHIN, 11000, surface, 560, 2.8)
    for x in range(8300, 11301, 500):
        level.coin(x, GROUND_Y - 170)


def crown_castle(level):
    level.decorate(sites.CASTLE, 14400)
    job = Haul(level, "towers", loads.CASTLE_TOP, 13250, level.above(14400, sites.CASTLE_WALL - 10))
    job.cheered_by("rabbit", 13950).cheered_by("dog", 14800).opens_gate()


def bake(out):
    level = GameLevel("crane/300", HARBOUR, LENGTH, zoom=ZOOM)
    for left, right in ((level.left, LAGOON[0]), (LAGOON[1], SEA[0]), (SEA[1], level.right)):
        level.ground([(left, GROUND_Y), (right, GROUND_Y)], soil=soils.BEACH)
    add_scenery(level)
    raise_treasure(level)
    cross_the_sea(level)
    crown_castle(level)
    level.scatter(seaside.COCONUT, 15900, (3, 2, 1), "car_wood_break")
    for left, right, count in ((700, 1400, 3), (5300, 6000, 4), (15700, 16200, 3)):
        level.coins(left, right, count)
    level.bake(out)
