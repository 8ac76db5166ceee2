"""A morning at the docks. Now the road itself needs mending.

A container goes onto the lorry, the missing span into the bridge, and a stranded whale calf back to its mother.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, Haul, carrier, missing_span, pier, span_gap
from places import HARBOUR
from props import BARREL, creatures, docks
from scenes import GROUND_Y, do

LENGTH = 14000
CHANNEL = 6900, 6900 + span_gap(loads.RED_SPAN)
BAY = 10000, 12200


def add_scenery(level):
    level.decorate(docks.WAREHOUSE, (-500, .9), (5000, .8))
    for container, x, lift in ((2, 1300, 0), (1, 1750, 0), (3, 1500, 182), (1, 8350, 0)):
        level.stand(docks.CONTAINERS[container], x, lift=lift, layer=level.scenery, scale=.7)
    level.decorate(docks.BOLLARD, 6650, 7650, 9850, 12350)
    level.decorate(docks.LIFE_RING, 7850, 12550)
    level.decorate(docks.ANCHOR, (4350, .8))
    level.decorate(docks.LIGHTHOUSE, (15300, .9))
    level.decorate(creatures.GULL, (5650, .7), (8700, .7))


def load_lorry(level):
    lorry, set_off = carrier(level, sites.LORRIES[0], 3500, way=3000, seconds=4)
    job = Haul(level, "freight", loads.CONTAINER, 2450, level.above(3500, sites.LORRY_BED), layer=lorry)
    job.then(set_off).cheered_by("builder", 3050).opens_gate()


def mend_bridge(level):
    surface = pieces.pool(level, *CHANNEL)
    pieces.afloat(level, creatures.DUCK, sum(CHANNEL) / 2, surface, 30, scale=.7)
    missing_span(level, "span", loads.RED_SPAN, 5750, CHANNEL[0]).cheered_by("engineer", 7550)


def rescue_calf(level):
    surface, _ = pier(level, *BAY)
    x = BAY[0] + 650
    swim = [(x + 700, surface + 70), (x + 730, surface + 100)]
    mother = level.front.path(swim, 1.6).sprite(creatures.WHALE, *swim[0], scale=(-.42, .42))
    leaps = [(x, surface + 110), (x + 160, surface - 460), (x + 320, surface + 60), (x + 160, surface + 200)]
    calf = level.front.path(leaps, 2.6, repeat="loop", start=False).unit(leaps[0])
    job = Haul(level, "calf", loads.WHALE, 9200, (x, surface + 170), layer=calf)
    hearts = pieces.burst(level, sites.HEART, mother.x - 250, surface - 150, count=7, fall=0, seconds=1.6, delay=400)
    job.then(do.audio(name="car_splash"), do.audio(name="car_whale", delay=700), hearts)
    job.then(do.path(target=calf, delay=500))
    job.cheered_by("dog", 9650).opens_gate(BAY[0] + 1300)


def bake(out):
    level = GameLevel("crane/200", HARBOUR, LENGTH, zoom=ZOOM)
    for left, right in ((level.left, CHANNEL[0]), (CHANNEL[1], BAY[0]), (BAY[1], level.right)):
        level.ground([(left, GROUND_Y), (right, GROUND_Y)])
    add_scenery(level)
    load_lorry(level)
    mend_bridge(level)
    rescue_calf(level)
    level.scatter(BARREL, 13000, (2, 1), "car_g_hit1")
    for left, right, count in ((700, 1700, 4), (4900, 5400, 3), (7700, 8700, 5), (11900, 13500, 5)):
        level.coins(left, right, count)
    level.bake(out)
