"""The dark mine. It adds a belt and explosives.

Tunnel into the hill, dig out the jammed belt so that the gems ride into their wagon, dig up a great crystal, and drop
the charge that opens the way back to the daylight.
"""
from dataclasses import replace

import jobs
from levels.excavator import LEDGE_Y, DigLevel, Event, bury, cheer, dig_down, dig_through, dig_up, pit_gap
from levels.set_pieces import fireworks, flutter, piano, tunnel
from levels.template import DEBRIS
from places import QUARRY
from props import creatures, digs, mine
from scenes import GROUND_Y, box, do, dynamic, static

LENGTH = 16800
MOUTH_X, SEAM_X, BELT_X, CRYSTAL_X, CHARGE_X, EXIT_X = 1900, 3900, 5700, 9000, 13800, 14800
BELT_LENGTH, BELT_SPEED = 800, 170
WAGON_X = BELT_X + BELT_LENGTH + 130


def add_mouth(level):
    tunnel(level, MOUTH_X, EXIT_X)
    dig_through(level, "rockfall", MOUTH_X, 1000, 600)
    level.coins(MOUTH_X - 250, MOUTH_X + 250, 3, lift=130)
    level.zone(MOUTH_X + 700).on_vehicle(do.dark(hide=False))


def add_seam(level):
    miner = level.friend("bear", SEAM_X + 1050, flip=True, greets=False)
    level.decorate(mine.CART, (SEAM_X + 790, .8))
    seam = dig_through(level, "seam", SEAM_X, 1150, 600)
    for index, (gem, shift, lift) in enumerate(zip(digs.GEMS, (-270, 0, 250), (130, 470, 160))):
        bury(level, seam, gem, (SEAM_X + shift, GROUND_Y - lift), (SEAM_X + 730 + index * 60, GROUND_Y - 190))
    seam.then(cheer(miner))


def add_belt(level):
    """The belt, the gems and the wagon touch only each other."""
    apart = {"category": DEBRIS, "mask": DEBRIS}
    for x in (BELT_X + 150, BELT_X + BELT_LENGTH - 150):
        level.decorate(jobs.art.POST, (x, (1, .5)))
    jobs.conveyor(level, BELT_X - 40, BELT_X + BELT_LENGTH, LEDGE_Y, speed=BELT_SPEED, name="belt", **apart)
    gems = [level.behind.sprite(digs.GEMS[index % 3], BELT_X + 110 + index * 100, LEDGE_Y - 44,
                                body=dynamic(density=.4, friction=1, gravity_scale=0, **apart)) for index in range(4)]
    level.stand(digs.WAGON, WAGON_X, lean=False)
    hold = box(WAGON_X, GROUND_Y - 110, 380, 80), box(WAGON_X + 210, GROUND_Y - 400, 60, 600)
    level.behind.part("hold", (WAGON_X, GROUND_Y), static(*hold, friction=.05, **apart))
    jam = dig_up(level, "jam", BELT_X, stage=False)
    level.coin(BELT_X + 190, LEDGE_Y - 110)

    loaded = Event(level, "loaded")
    jobs.deliver(level, gems, [level.behind.mark(WAGON_X, GROUND_Y - 180, (440, 320))], loaded.happen, percent=75,
                 count_down=False)
    jam.then([[do.prop(target=gem, gravityScale=1), do.set_velocity(target=gem, y=40)] for gem in gems],
             loaded.at_the_latest(9000))
    loaded.then(level.stars(WAGON_X, GROUND_Y - 250), level.stop_post(BELT_X),
                cheer(level.friend("engineer", WAGON_X + 380, flip=True, greets=False)))


def add_crystal(level):
    miner = level.friend("dog", CRYSTAL_X + 1180, flip=True, greets=False)
    pit = dig_down(level, "crystal_pit", CRYSTAL_X)
    _, found = bury(level, pit, mine.CRYSTALS[1], (CRYSTAL_X + 240, GROUND_Y + 150), (CRYSTAL_X + 900, GROUND_Y - 105),
                    scale=1.3, height=360)
    found.then(cheer(miner), do.audio(name="car_g_ok"), delay=1000)
    piano(level, CRYSTAL_X + 1800, (8, 7, 6, 5, 4, 3, 2, 1))


def add_blast(level):
    wall = jobs.wall(level, EXIT_X - 130, 4, 9, colour="#9a8cb0", whole=True, name="rock_wall")
    blasted = Event(level, "blasted")
    charge = jobs.explosive(level, CHARGE_X + 380, blasted.happen, lift=digs.STAGE_HEIGHT + 70, name="charge")
    charge.body = replace(charge.body, category=DEBRIS, type="static")
    heap = dig_up(level, "charge_heap", CHARGE_X, height=230)
    level.coin(CHARGE_X + 170, LEDGE_Y - 80)
    heap.then(do.physic_to_dynamic(target=charge), do.set_velocity(target=charge, x=150, y=-420, w=200),
              do.audio(name="car_whistle"), blasted.at_the_latest(5000))
    blasted.then(do.destructible_mgr(target=wall, state="blast", blastCenter=charge, impulse=900), do.dark(hide=True),
                 fireworks(level, (EXIT_X - 300, GROUND_Y - 300)))
    blasted.then(level.stop_post(CHARGE_X), delay=1200)


def add_scenery(level):
    level.decorate(mine.CACTUS, -600, 15250, 18300)
    level.decorate(mine.CRYSTALS[0], 2800, (5150, .8), (7650, 1.3), 10600, (13000, 1.2))
    level.decorate(mine.CRYSTALS[1], (3000, .7), (7450, .9))
    level.decorate(mine.TOADSTOOLS, (3200, .8), 7900)
    for x in (3000, 7400, 11500, 12400):
        flutter(level, creatures.BAT, x, GROUND_Y - 520)


def bake(out):
    level = DigLevel("excavator/300", QUARRY, LENGTH)
    level.lay(gaps=[pit_gap(CRYSTAL_X)])
    add_mouth(level)
    add_scenery(level)
    level.coins(2700, 3100, 3)
    add_seam(level)
    add_belt(level)
    level.coins(7200, 8000, 5, arch=60)
    add_crystal(level)
    level.coins(11200, 12500, 4)
    add_blast(level)
    level.bake(out)
