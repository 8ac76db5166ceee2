"""The mole has been busy in the park. It teaches that the bucket digs whatever it touches, and then the boom.

Through three molehills, dig up the dog's bone, fetch coins from high in a big heap, play a tune, bring in the
pumpkins, and free the party balloons.
"""
from levels.excavator import LEDGE_Y, DigLevel, bury, cheer, dig_through, dig_up, lever_sign
from levels.set_pieces import flutter, hop, piano
from places import TOWN
from props import creatures, digs, street
from props.fair import BUNTING, PARTY_BALLOONS
from scenes import GROUND_Y, do

LENGTH = 17000
BONE_X, BIG_HEAP_X, PIANO_X, HARVEST_X, BALLOONS_X = 4700, 7300, 8900, 11900, 14600


def add_molehills(level):
    for number, (x, width, height) in enumerate(((1400, 320, 170), (2050, 400, 240), (2800, 480, 310)), 1):
        dig_through(level, f"molehill{number}", x, width, height)
        level.coin(x, GROUND_Y - 100)


def add_bone(level):
    level.decorate(digs.KENNEL, BONE_X + 1020)
    dog = level.friend("dog", BONE_X + 720, flip=True, greets=False)
    heap = dig_through(level, "bone_heap", BONE_X, 800, 430)
    _, found = bury(level, heap, digs.BONE, (BONE_X, GROUND_Y - 170), (BONE_X + 700, GROUND_Y - 50), angle=-12)
    found.then(cheer(dog), do.audio(name="car_g_ok"), delay=1000)


def add_big_heap(level):
    lever_sign(level, BIG_HEAP_X - 800, "up")
    dig_through(level, "big_heap", BIG_HEAP_X, 1200, 640)
    for shift, lift in ((-330, 130), (-130, 460), (40, 500), (210, 460), (370, 130)):
        level.coin(BIG_HEAP_X + shift, GROUND_Y - lift)


def add_harvest(level):
    stall_x = HARVEST_X + 1000
    level.decorate(street.STALLS[0], (stall_x, .85))
    patch = dig_through(level, "pumpkin_patch", HARVEST_X, 1200, 560)
    for index, (shift, lift) in enumerate(((-300, 130), (0, 420), (20, 130), (300, 130))):
        bury(level, patch, street.PUMPKIN, (HARVEST_X + shift, GROUND_Y - lift),
             (stall_x - 210 + index * 140, GROUND_Y - 58), seconds=1.2)
    patch.then(do.audio(name="car_g_ok"), delay=900)


def add_balloons(level):
    """Earth lies on their strings."""
    balloons = []
    for index, art in enumerate(PARTY_BALLOONS[:5]):
        x, y = BALLOONS_X + 90 + index * 85, LEDGE_Y - 330 + abs(index - 2) * 45
        balloons.append(level.mover(art, [(x, y), (x + index * 60, y - 300), (x + index * 220, y - 1500)], 4,
                                    angle=(index - 2) * 9))
    rabbit = level.friend("rabbit", BALLOONS_X + 760, flip=True, greets=False)
    heap = dig_up(level, "balloon_heap", BALLOONS_X, height=250)
    heap.then([[do.path(target=balloon), do.disappear(target=balloon, delay=3900)] for balloon in balloons],
              do.audio(name="car_whistle"), cheer(rabbit))
    heap.then(level.stop_post(BALLOONS_X), delay=900)
    level.coin(BALLOONS_X + 190, LEDGE_Y - 80)


def add_scenery(level):
    level.decorate(street.HOUSES[0], -650)
    level.decorate(street.TREE, (1750, .9), 3700, (6150, .8), 8350, (10900, .9), 13650, 18400)
    level.decorate(street.FLOWERS, (450, .7), (2430, .6), (4050, .7), (8000, .6))
    level.decorate(street.BENCH, 3250)
    level.decorate(BUNTING, (BALLOONS_X + 700, .8))
    flutter(level, creatures.BUTTERFLY, 2400, GROUND_Y - 480)
    flutter(level, creatures.BUTTERFLY, 6300, GROUND_Y - 600)
    hop(level, creatures.DUCK, 8300, "car_quack")


def bake(out):
    level = DigLevel("excavator/200", TOWN, LENGTH)
    level.lay(hills=[(3100, 4250, 90)])
    add_scenery(level)
    add_molehills(level)
    level.coins(3400, 4000, 3)
    add_bone(level)
    level.coins(5900, 6150, 2)
    add_big_heap(level)
    piano(level, PIANO_X, (1, 1, 5, 5, 6, 6, 5))
    add_harvest(level)
    level.coins(13400, 13700, 2)
    add_balloons(level)
    level.coin(15700, GROUND_Y - 170)
    level.bake(out)
