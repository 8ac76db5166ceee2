"""A treasure hunt on the beach. It teaches digging down.

A crab comes out of the first dune. Dig up the seal's ball, uncover a sandcastle, cross the inlet, shake down the
coconuts, wake an octopus, and dig where the pirates left their cross.
"""
from dataclasses import replace

from levels.excavator import LEDGE_Y, DigLevel, bury, cheer, dig_down, dig_through, dig_up, hide, pit_gap, show
from levels.set_pieces import afloat, burst, fireworks, flutter, leaper, pool
from levels.furniture import COIN
from places import HARBOUR, soils
from props import creatures, digs, seaside
from scenes import GROUND_Y, do

BEACH = replace(HARBOUR, soil=soils.BEACH, loose=soils.WET_SAND, mud="#c98f4e")
LENGTH = 17300
CRAB_X, BALL_X, CASTLE_X, COCONUTS_X, OCTOPUS_X, TREASURE_X = 1500, 2900, 5400, 9600, 12200, 14400
INLET = 6700, 8200


def add_crab(level):
    y = GROUND_Y - creatures.CRAB.height / 2
    crab = level.mover(creatures.CRAB, [(CRAB_X, y), (CRAB_X + 300, y - 330), (CRAB_X + 640, y)], .9)
    dig_through(level, "crab_dune", CRAB_X, 620, 330).then(do.path(target=crab), do.audio(name="car_boing"))
    level.coins(CRAB_X - 150, CRAB_X + 150, 2, lift=110)


def add_ball(level):
    seal_x = BALL_X + 1100
    level.decorate(creatures.SEAL, seal_x)
    pit = dig_down(level, "ball_pit", BALL_X)
    _, found = bury(level, pit, seaside.BEACH_BALL, (BALL_X + 230, GROUND_Y + 160), (seal_x - 250, GROUND_Y - 70),
                    scale=.75, height=420)
    found.then(do.audio(name="car_boing"), level.stars(seal_x, GROUND_Y - 300), delay=1000)


def add_castle(level):
    level.decorate(seaside.SANDCASTLE, (CASTLE_X, .85))
    dune = dig_through(level, "castle_dune", CASTLE_X, 1400, 680)
    dune.then(do.audio(name="car_g_ok"), level.stars(CASTLE_X, GROUND_Y - 500))
    for shift, lift in ((-420, 120), (-210, 190), (0, 480), (210, 190), (420, 120)):
        level.coin(CASTLE_X + shift, GROUND_Y - lift)


def add_inlet(level):
    left, right = INLET
    surface = pool(level, left, right)
    level.road.track(soils.QUAY, [(left - 40, GROUND_Y), (right + 40, GROUND_Y)], name="jetty")
    afloat(level, seaside.PIRATE_SHIP, (left + right) / 2, surface, scale=.7, draught=150)
    leaper(level, creatures.FISH, left + 500, surface, height=300)
    for index in range(4):
        level.coin(left + 300 * (index + 1), GROUND_Y - 170)


def add_coconuts(level):
    rabbit = level.friend("rabbit", COCONUTS_X + 1150, flip=True, greets=False)
    heap = dig_up(level, "coconut_heap", COCONUTS_X)
    for index, (shift, lift) in enumerate(((150, 80), (250, 200), (370, 90))):
        bury(level, heap, seaside.COCONUT, (COCONUTS_X + shift, LEDGE_Y - lift),
             (COCONUTS_X + 760 + index * 112, GROUND_Y - 52), height=140)
    heap.then(cheer(rabbit), do.audio(name="car_g_ok"), level.stop_post(COCONUTS_X), delay=1100)


def add_octopus(level):
    y = GROUND_Y - creatures.OCTOPUS.height / 2
    octopus = level.toss(creatures.OCTOPUS, (OCTOPUS_X + 60, y), (OCTOPUS_X + 1050, y), 1.1, layer=level.behind)
    dune = dig_through(level, "octopus_dune", OCTOPUS_X, 1150, 560)
    dune.then(do.path(target=octopus), do.audio(name="car_bubbles"))
    level.coins(OCTOPUS_X - 250, OCTOPUS_X + 250, 2, lift=130)


def add_treasure(level):
    deep, landing = (TREASURE_X + 250, GROUND_Y + 125), (TREASURE_X + 830, GROUND_Y - 140)
    chest = level.toss(seaside.CHEST, deep, landing, layer=level.behind, scale=.7, name="chest")
    opened = level.behind.sprite(seaside.OPEN_CHEST, *landing, scale=.7, hidden=True, name="open_chest")
    pirate = level.friend("cat", TREASURE_X + 1110, flip=True, greets=False)
    pit = dig_down(level, "treasure_pit", TREASURE_X)
    cross = level.front.sprite(digs.CROSS, deep[0], GROUND_Y + 110)
    pit.then(hide(cross), do.path(target=chest), do.audio(name="car_whistle"))
    pit.then(hide(chest), show(opened), cheer(pirate), do.audio(name="car_g_ok"),
             burst(level, COIN, *landing, count=14, reach=520, seconds=1.3),
             fireworks(level, (landing[0] - 500, GROUND_Y - 650), (landing[0], GROUND_Y - 720)), delay=1050)


def add_scenery(level):
    level.decorate(seaside.HUTS[0], -550)
    level.decorate(seaside.PALM, (2000, .8), (6350, .8), (8650, .85), (10350, .9), (13500, .8), 18600)
    level.decorate(seaside.PARASOLS[0], (4430, .8))
    level.decorate(seaside.BUCKET, (450, .6))
    level.decorate(seaside.FERN, (8480, .7))
    flutter(level, creatures.PARROT, TREASURE_X + 300, GROUND_Y - 640)


def bake(out):
    level = DigLevel("excavator/400", BEACH, LENGTH)
    level.lay(gaps=[pit_gap(BALL_X), INLET, pit_gap(TREASURE_X)])
    add_scenery(level)
    add_crab(level)
    add_ball(level)
    level.coins(4200, 4500, 2)
    add_castle(level)
    add_inlet(level)
    add_coconuts(level)
    add_octopus(level)
    add_treasure(level)
    level.coins(15850, 16150, 2)
    level.bake(out)
