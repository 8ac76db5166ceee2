"""Muddy, and clean again: a drive through town.

Through the market and its melons, over the hill into the park with its leaves, its ducks and its mud, then through the
car wash, and home over a piano in the street.
"""
from kit import BLUE, ORANGE, RED, YELLOW, light
from levels import GameLevel
from levels import set_pieces as pieces
from places import TOWN, soils
from props import CONE, creatures, fair, gadgets, street
from scenes import GROUND_Y, do

LENGTH = 30000
PARK = (7000, 19400)
POND = (12400, 14200)
CAR_WASH_X = 21700
TUNE = (1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1)


def lay_ground(level):
    level.ground([(level.left, GROUND_Y), (PARK[0], GROUND_Y)], soil=soils.STREET)
    level.ground([(PARK[0], GROUND_Y), (7300, GROUND_Y), (9000, GROUND_Y - 380), (10700, GROUND_Y),
                  (POND[0], GROUND_Y)])
    level.ground([(POND[1], GROUND_Y), (PARK[1], GROUND_Y)])
    level.ground([(PARK[1], GROUND_Y), (level.right, GROUND_Y)], soil=soils.STREET)


def add_scenery(level):
    level.decorate(street.FIRE_STATION, -250)
    for house, x in zip(street.HOUSES * 3, (-1750, 1500, 2050, 6100, 19950, 23700, 28300, 31200, 31750)):
        level.decorate(house, x)
    level.decorate(street.STALLS[0], 3200)
    level.decorate(street.STALLS[1], 4750)
    level.decorate(street.TRAFFIC_LIGHT, 6750, 19500)
    level.decorate(street.LAMP, 2600, 11950, 14650, 23250)
    level.decorate(fair.BUNTING, 24900, 25800, 26700, 27600)
    level.decorate(street.TREE, 7500, (9050, 1.15), 11000, (15150, .9), 17550, (18900, 1.1))
    level.decorate(street.FLOWERS, 7150, 9500, 10650, 14950, 19150)
    level.decorate(street.BENCH, 8850, 18300)
    level.decorate(street.SLIDE, 16400)
    for basin in level.decorate(street.FOUNTAIN, 11600):
        basin.on_load(do.fountain(play=True))
    for x in (8200, 10100, 17100):
        pieces.flutter(level, creatures.BUTTERFLY, *level.above(x, 520))


def add_hydrant(level, x):
    hydrant, = level.decorate(street.HYDRANT, x)
    level.zone(x - 300).on_vehicle(do.audio(name="car_splash"), do.fountain(target=hydrant, play=True), pieces.burst(
        level, gadgets.DROP, *level.above(x, 160), reach=800, spread=50, tints=(BLUE, light(BLUE))))


def add_leaves(level, x):
    pile = level.stand(street.LEAF_PILE, x, lift=-14, layer=level.front)
    level.zone(x, 200).on_vehicle(do.audio(name="car_whoosh"), do.disappear(target=pile), pieces.burst(
        level, street.LEAF, *level.above(x + 100, 80), count=30, reach=800, seconds=1.5, tints=(ORANGE, YELLOW, RED)))


def add_pond(level):
    left, right = POND
    surface = pieces.pool(level, left, right, drop=110)
    for x, scale in ((left + 1150, 1.3), (left + 900, .8), (left + 720, .8), (left + 540, .8)):
        pieces.afloat(level, creatures.DUCK, x, surface, 40 + 40 * (1 - scale), scale=scale)
    deck = [(left - 700, GROUND_Y), (left + 900, GROUND_Y - 270), (right + 700, GROUND_Y)]
    level.grounds.append(level.road.track(soils.QUAY, deck))
    level.zone(left + 300).on_vehicle(do.audio(name="car_quack"), always=True)
    level.coins(left + 400, right - 400, 3)


def add_puddle(level, x):
    level.road.sprite(street.PUDDLE, *level.above(x))
    level.zone(x).on_vehicle(do.audio(name="car_splash"), pieces.burst(
        level, gadgets.DROP, *level.above(x), count=22, reach=620, tints=(street.MUD, light(street.MUD, .2))))


def add_car_wash(level, x):
    level.decorate(street.CAR_WASH, x)
    for brush, shift, lift in zip(street.BRUSHES, (-520, 0, 520), (190, 430, 190)):
        level.front.spinner(brush, *level.above(x + shift, lift), .8)
        level.zone(x + shift).on_vehicle(do.audio(name="car_bubbles"), pieces.burst(
            level, street.BUBBLE, *level.above(x + shift, 250), count=14, reach=900, fall=0, seconds=2))
    for shift in range(-800, 801, 320):
        level.road.sprite(street.FOAM, *level.above(x + shift, 10), flip=shift % 640 == 160)
    shiny = x + street.CAR_WASH_LENGTH / 2 + 500
    level.zone(shiny).on_vehicle(do.audio(name="car_sparkle"), pieces.burst(
        level, gadgets.STAR, *level.above(shiny, 200), count=16, spread=300, fall=0, tints=(YELLOW, "#ffffff")))


def bake(out):
    level = GameLevel("normal/level300", TOWN, LENGTH, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("cat", 1250, flip=True)
    level.coins(1800, 3000, 3)
    level.scatter(street.MELON, 3950, (4, 3, 2, 1), "car_pop")
    level.scatter(street.PUMPKIN, 5450, (3, 2, 1), "car_g_hit1")
    add_hydrant(level, 6500)
    level.coins(8000, 9000, 3)
    add_leaves(level, 10100)
    add_pond(level)
    pieces.hop(level, creatures.DUCK, 15500, "car_quack")
    for x in (16000, 17100, 18200):
        add_puddle(level, x)
    level.coins(16550, 17650, 2)
    level.friend("engineer", 20450)
    add_car_wash(level, CAR_WASH_X)
    level.coins(23000, 23800, 2)
    pieces.piano(level, 24400, TUNE)
    level.coins(25000, 27400, 4)
    level.scatter(CONE, 28500, (3,), "car_pop", gap=30)
    level.let_hop()
    level.bake(out)
