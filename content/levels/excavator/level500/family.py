"""Snow has fallen on the building site, just before the party. It asks for all that the others have taught.

Clear the drifts off the penguins and the rabbit, give the snowman his head, dig up the presents, find the igloo, play
a sleigh song, and uncover the tree.
"""
from dataclasses import replace

from levels.excavator import LEDGE_Y, DigLevel, bury, cheer, dig_down, dig_through, dig_up, pit_gap
from levels.set_pieces import fireworks, piano
from places import SITE, SNOW
from props import digs, frozen
from props.fair import BUNTING, PRESENT
from scenes import GROUND_Y, do

SNOWY_SITE = replace(SITE, soil=SNOW.soil, loose=SNOW.loose, mud=SNOW.mud)
PENGUIN_SCALE = .7
LENGTH = 17500
RABBIT_X, SNOWMAN_X, PRESENTS_X, IGLOO_X, TUNE_X, TREE_X = 3300, 5000, 8000, 10300, 11700, 15100


def add_penguins(level):
    y = GROUND_Y - frozen.PENGUIN.height * PENGUIN_SCALE / 2
    for number, x in enumerate((1350, 2050), 1):
        penguin = level.mover(frozen.PENGUIN, [(x, y), (x + 170, y - 330), (x + 340, y)], .8, scale=PENGUIN_SCALE)
        dig_through(level, f"drift{number}", x, 500, 280).then(do.path(target=penguin), do.audio(name="car_quack"))
        level.coin(x, GROUND_Y - 120)


def add_rabbit(level):
    """Only its ears look out."""
    rabbit = level.friend("rabbit", RABBIT_X + 290, flip=True, greets=False)
    drift = dig_through(level, "rabbit_drift", RABBIT_X, 1000, 440)
    drift.then(cheer(rabbit), do.audio(name="car_g_ok"), level.stars(*rabbit.at))
    level.coins(RABBIT_X - 260, RABBIT_X + 60, 2, lift=130)


def add_snowman(level):
    neck = SNOWMAN_X + 900, GROUND_Y - 410
    level.decorate(digs.SNOWMAN_BODY, neck[0])
    head = level.toss(digs.SNOWMAN_HEAD, (SNOWMAN_X + 280, LEDGE_Y - 190), neck, height=180, layer=level.behind)
    heap = dig_up(level, "roof_snow", SNOWMAN_X, height=290)
    level.coin(SNOWMAN_X + 170, LEDGE_Y - 80)
    heap.then(do.path(target=head), do.audio(name="car_whistle"))
    heap.then(level.stars(*neck), do.audio(name="car_g_ok"), level.stop_post(SNOWMAN_X), delay=1100)


def add_presents(level):
    cat = level.friend("cat", PRESENTS_X + 1220, flip=True, greets=False)
    pit = dig_down(level, "present_pit", PRESENTS_X)
    for index, (shift, scale) in enumerate(((150, .8), (300, 1))):
        bury(level, pit, PRESENT, (PRESENTS_X + shift, GROUND_Y + 170),
             (PRESENTS_X + 930 + index * 150, GROUND_Y - 72 * scale), scale=scale, height=400)
    pit.then(cheer(cat), do.audio(name="car_g_ok"), delay=1000)


def add_igloo(level):
    level.decorate(frozen.IGLOO, (IGLOO_X - 40, .9))
    bear = level.friend("bear", IGLOO_X + 420, flip=True, greets=False)
    dig_through(level, "igloo_drift", IGLOO_X, 1400, 600).then(cheer(bear), level.stars(*bear.at))
    level.coins(IGLOO_X - 350, IGLOO_X + 150, 2, lift=140)


def add_tree(level):
    level.decorate(digs.FESTIVE_TREE, (TREE_X + 40, 1.2))
    drift = dig_through(level, "tree_drift", TREE_X, 1400, 660)
    rockets = [(TREE_X + 300 + index * 330, GROUND_Y - 620 - index % 2 * 100) for index in range(4)]
    drift.then(do.audio(name="car_g_ok"), fireworks(level, *rockets))
    for shift, lift in ((-420, 120), (-210, 190), (0, 480), (210, 190), (420, 120)):
        level.coin(TREE_X + shift, GROUND_Y - lift)


def add_scenery(level):
    level.decorate(digs.SITE_CABIN, -500)
    level.decorate(frozen.FIR, (450, .8), 2600, (4050, .9), (6450, 1.1), (7150, .8), 11350, (12700, .8), 14050, 18900)
    level.decorate(BUNTING, (PRESENTS_X + 1300, .8))


def bake(out):
    level = DigLevel("excavator/500", SNOWY_SITE, LENGTH)
    level.lay(hills=[(6200, 7450, 120)], gaps=[pit_gap(PRESENTS_X)])
    level.on_ready += [do.weather(name="snow", play=True)]
    add_scenery(level)
    add_penguins(level)
    add_rabbit(level)
    level.coins(4050, 4300, 2)
    add_snowman(level)
    level.coins(6500, 7150, 3)
    add_presents(level)
    add_igloo(level)
    piano(level, TUNE_X, (3, 3, 3, 3, 5, 1, 2, 3))
    add_tree(level)
    level.bake(out)
