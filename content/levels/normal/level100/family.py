"""The first drive, through the canyon. It teaches only go and back: nothing here can go wrong.

Over rolling dunes and through a wall of crates, up the mesa, across the miners' bridge and down into their mine. Beyond
it a button blows the boulders away, a trampoline makes the vehicle hop, and a stack of barrels waits.
"""
from kit import ORANGE, YELLOW, Picture, at, block, dark, line, tube
from levels import GameLevel
from levels import set_pieces as pieces
from places import QUARRY, soils
from props import BALL, BARREL, CONE, CRATE, creatures, gadgets, mine
from props.mine import TIMBER
from scenes import GROUND_Y, Corner, do

LENGTH = 28000
MESA_Y = GROUND_Y - 620
GORGE_LEFT, GORGE_RIGHT, GORGE_DEPTH = 11600, 13600, 560
MINE = (16900, 20400)
BOULDERS_X = 22200
TRAMPOLINE_X = 23700


def lay_ground(level):
    dunes = [(x, GROUND_Y - height) for x, height in ((1500, 0), (2600, 170), (3700, 0), (4800, 260), (6000, 0))]
    gorge = [Corner(GORGE_LEFT, MESA_Y), (GORGE_LEFT + 700, MESA_Y + GORGE_DEPTH),
             (GORGE_RIGHT - 700, MESA_Y + GORGE_DEPTH),
             Corner(GORGE_RIGHT, MESA_Y)]
    level.ground([(level.left, GROUND_Y), *dunes, (8300, GROUND_Y), (10900, MESA_Y), *gorge, (14200, MESA_Y),
                  (16700, GROUND_Y), (level.right, GROUND_Y)])


def add_bridge(level):
    span, bay = GORGE_RIGHT - GORGE_LEFT, 250
    posts = "".join(block(x - 14, -130, 28, GORGE_DEPTH + 170, TIMBER, 8, 5) for x in range(0, span + 1, bay))
    braces = "".join(f"M{x} {y}l{bay} {bay}M{x + bay} {y}l{-bay} {bay}" for x in range(0, span, bay)
                     for y in (60, 60 + bay))
    rope = "M0 -105" + f"q{bay / 2} 60 {bay} 0" * (span // bay)
    trestle = line(braces, dark(TIMBER, .22), 18) + tube(rope, "#f0d9a8", 9, 3) + posts
    level.scenery.drawing("trestle", Picture(span + 40, GORGE_DEPTH + 180, at(GORGE_LEFT, MESA_Y, trestle),
                                             GORGE_LEFT - 20, MESA_Y - 136))
    level.road.track(soils.QUAY, [(GORGE_LEFT - 60, MESA_Y), (GORGE_RIGHT + 60, MESA_Y)], name="bridge")
    for i in range(3):
        level.coin(GORGE_LEFT + span * (i + 1) / 4, MESA_Y - 170)


def add_mine(level):
    pieces.tunnel(level, *MINE)
    level.scenery.sprite(mine.FOSSIL, *level.above(18300, 250))
    level.decorate(mine.CART, 19500)
    level.decorate(mine.CRYSTALS[0], (17250, 1.3), (18750, 1.6))
    level.decorate(mine.CRYSTALS[1], 17850, (20050, 1.4))
    pieces.flutter(level, creatures.BAT, *level.above(19300, 520), seconds=2.5)
    level.coins(17700, 19600, 3)


def add_blasting(level):
    charge, = level.decorate(mine.DYNAMITE, BOULDERS_X - 450)
    flash = pieces.burst(level, gadgets.STAR, *level.above(BOULDERS_X - 300, 150), count=18, reach=800, spread=170,
                         seconds=.6, tints=(YELLOW, ORANGE))
    pieces.button(level, BOULDERS_X - 1000)
    level.scatter(mine.BOULDER, BOULDERS_X, (3, 3, 2, 1), "car_g_tnt_explode1", trigger_x=BOULDERS_X - 850,
                  actions=[do.remove(target=charge), flash])


def add_scenery(level):
    level.decorate(mine.CACTUS, -700, (3650, .9), (3880, .6), (7950, 1.1), (12450, .8), (13900, .85), 16300, 20850,
                   (23100, .8), 25100, 30700)
    level.decorate(mine.ROCK, (-1900, 1.5), (-450, .6), 6100, (8250, .7), (22900, .8), (26600, .9))
    level.decorate(mine.CRYSTALS[0], (1750, .75), (5800, .9), 12750, 25350)
    level.decorate(mine.CRYSTALS[1], (3350, .8), (12880, .7), (16550, .8))
    level.decorate(mine.CART, 11200)
    level.decorate(CONE, 6500, 25550)


def bake(out):
    level = GameLevel("normal/level100", QUARRY, LENGTH, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    for x, is_dusty in ((1500, 1), (6300, 0)):
        level.zone(x).on_vehicle(do.desert_dust(enable=is_dusty))
    level.friend("builder", 1400, flip=True)
    level.coins(2300, 2900, 2)
    level.coins(4500, 5100, 2)
    level.scatter(CRATE, 7100, (3, 2, 1), "car_wood_break")
    level.friend("cat", 8500, flip=True)
    level.coins(9200, 10000, 2)
    add_bridge(level)
    level.scatter(BALL, 14150, (1,), "car_pop")
    level.coins(15000, 15800, 2)
    add_mine(level)
    add_blasting(level)
    pieces.trampoline(level, TRAMPOLINE_X)
    for ahead, lift in ((300, 400), (530, 480), (760, 440)):
        level.coin(*level.above(TRAMPOLINE_X + ahead, lift))
    level.scatter(BARREL, 26100, (4, 3, 2, 1), "car_g_hit1", gap=10)
    level.let_hop()
    level.bake(out)
