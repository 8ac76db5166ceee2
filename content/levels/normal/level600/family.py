"""The funfair on the pier, with a little of everything.

Skittles, a roller coaster, two trampolines, and then a flight under balloons to the top of the ice-cream mountain,
where it snows. A rush downhill ends among presents and fireworks.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from places import HARBOUR, soils
from props import creatures, fair, seaside
from scenes import GROUND_Y, do

LENGTH = 36000
COASTER = [(x, GROUND_Y - height) for x, height in
           ((4800, 0), (7900, 720), (9700, 300), (11300, 620), (12600, 380), (13600, 460), (15700, 0))]
SEA = (20600, 24600)
SUMMIT_Y = GROUND_Y - 1200
FOOT_X = 32800


def lay_ground(level):
    level.ground([(level.left, GROUND_Y), (SEA[0], GROUND_Y)])
    level.ground([(SEA[1], SUMMIT_Y), (27600, SUMMIT_Y), (FOOT_X, GROUND_Y), (level.right, GROUND_Y)],
                 soil=soils.SUNDAE)


def add_scenery(level):
    level.decorate(fair.BOOTH, -350, 20000)
    level.decorate(fair.TENTS[0], 2100, 18000)
    level.decorate(fair.TENTS[1], -2000, 4350)
    level.decorate(fair.BUNTING, 3200, 16950, 19050, 33900)
    level.decorate(seaside.ICE_CREAM_STAND, 15900)
    for x in (6000, 14600):
        level.decorate(fair.WHEEL_STAND, x)
        level.scenery.spinner(fair.BIG_WHEEL, *level.above(x, fair.WHEEL_HUB - 8), 16)
    level.decorate(fair.ICE_CREAM, 25000, 27400, (29700, 1.1), 32300, 37500)
    level.decorate(fair.SNOWMAN, 25650, 28500, 31000)
    level.decorate(fair.LOLLIPOPS[0], 26100, 28000, 30300, 31800, 34700)
    level.decorate(fair.LOLLIPOPS[1], (26300, .75), 29100, (30500, .75), 33000)


def add_coaster(level):
    pieces.coaster(level, COASTER)
    pieces.boost(level, 7900, until=15200)
    for x in (8900, 10100, 11300, 12700):
        level.scenery.sprite(fair.HOOP, *level.above(x, 320))
    level.coins(6200, 7400, 2)
    level.coins(8900, 10100, 2)
    level.coins(12700, 14500, 2)
    level.zone(10800).on_vehicle(pieces.fireworks(level, level.above(12000, 750), level.above(12700, 850)))


def add_trampolines(level):
    for x in (16500, 18500):
        pieces.trampoline(level, x)
        for ahead, lift in ((350, 420), (650, 480)):
            level.coin(*level.above(x + ahead, lift))


def add_flight(level):
    left, right = SEA
    surface = pieces.pool(level, left, right, drop=320)
    pieces.leaper(level, creatures.DOLPHIN, left + 2600, surface, 600)
    for x, lift, scale in ((1900, 1350, .9), (2500, 480, 1.2), (3300, 1900, 1), (3450, 850, 1.1)):
        level.scenery.sprite(creatures.CLOUD, left + x, GROUND_Y - lift, scale=scale)
    rise, way = GROUND_Y - SUMMIT_Y, right - left - pieces.DECK_LENGTH
    pieces.ride(level, fair.BALLOON_BASKET, left, GROUND_Y, [(way * .25, -rise * .7), (way * .6, -rise * .45),
                                                            (way * .15, rise * .15)],
                sound="car_sparkle", speed=400, name="balloons",
                on_start=[do.audio(name="car_whistle"), do.weather(name="snow", play=True, delay=4000)])
    for across, up in ((.2, .56), (.45, .85), (.75, 1.07)):
        level.coin(left + pieces.SEAT + way * across, GROUND_Y - 170 - rise * up)


def add_mountain(level):
    level.scatter(fair.GUMBALL, 26800, (4, 3, 2, 1), "car_pop")
    level.zone(27600).on_vehicle(do.snow_dust(enable=1))
    pieces.boost(level, 27700, until=FOOT_X)
    level.coins(29000, 31600, 3)
    level.zone(FOOT_X).on_vehicle(do.snow_dust(enable=0), do.weather(name="snow", play=False))


def bake(out):
    level = GameLevel("normal/level600", HARBOUR, LENGTH, coin_count=18, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("rabbit", 1300, flip=True)
    level.coins(1800, 2500, 2)
    level.scatter(fair.SKITTLE, 3300, (5, 4), "car_wood_break", gap=8)
    pieces.release_balloons(level, 4300)
    add_coaster(level)
    add_trampolines(level)
    add_flight(level)
    add_mountain(level)
    level.scatter(fair.PRESENT, 33700, (4, 3, 2, 1), "car_pop")
    pieces.release_balloons(level, 34700)
    level.on_finish += pieces.fireworks(level, *(level.above(LENGTH + x, lift) for x, lift in
                                                 ((900, 850), (-500, 900), (1300, 650), (300, 1000))))
    level.let_hop()
    level.bake(out)
