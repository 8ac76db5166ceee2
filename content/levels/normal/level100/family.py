"""The first drive, through the canyon. It teaches only go and back: nothing here can go wrong.

Over rolling dunes and through a wall of crates, up the mesa, across the miners' bridge, down to a spring that makes
the vehicle hop, and into a stack of barrels.
"""
from kit import PINK, RED, SILVER, Picture, at, block, dark, line, tube
from levels import GameLevel
from places import QUARRY, soils
from places.backgrounds import land, quarry
from props import BALL, BARREL, CONE, CRATE
from scenes import GROUND_Y, Corner, do

LENGTH = 22000
MESA_Y = GROUND_Y - 620
GORGE_LEFT, GORGE_RIGHT, GORGE_DEPTH = 11600, 13600, 560
SPRING_X = 17400
HOP_FORCE = -190
TIMBER = "#b5794c"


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


def add_spring(level):
    coil = tube("M-70 0L70 -16L-70 -32L70 -48L-70 -64", SILVER, 12, 4)
    art = level.art("spring", Picture(290, 110, coil + block(-136, -104, 272, 42, RED, 20), -145, -110))
    level.decorate(art, SPRING_X)
    level.zone(SPRING_X + 110, 40, 200, name="hop").on_vehicle(do.audio(name="car_boing"), do.bounce(force=HOP_FORCE))
    for ahead, lift in ((330, 400), (600, 480), (870, 400)):
        level.coin(*level.above(SPRING_X + ahead, lift))


def add_scenery(level):
    def art(name, width, height, drawing):
        return level.art(name, Picture(width, height, drawing, -width / 2, -height))

    level.decorate(art("cactus", 220, 290, land.cactus("#4fb56a")), (-700, 1.3), (3650, 1.2), (3880, .8), (7950, 1.4),
                   (12450, 1), (13900, 1.1), (16700, 1.3), (24700, 1.3))
    level.decorate(art("rock", 250, 130, land.rock("#c9705a")), (-1900, 1.5), (-450, .6), (6100, 1), (8250, .7),
                   (20600, .9))
    level.decorate(art("mint", 130, 110, quarry.crystals("#5fdcd0")), (1750, 1.2), (5800, 1.4), (12750, 1.7))
    level.decorate(art("rose", 130, 110, quarry.crystals(PINK)), (3350, 1.3), (12880, 1.1), (16450, 1.3))
    treasure = at(0, -100, quarry.crystals("#5fdcd0"), 1.2)
    level.decorate(art("cart", 220, 240, quarry.mine_cart(treasure)), (11200, 1.3))
    level.decorate(CONE, 6500, 19150)


def bake(out):
    level = GameLevel("normal/level100", QUARRY, LENGTH, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("builder", 1400, flip=True)
    level.friend("cat", 8500, flip=True)
    level.coins(2200, 3000, 3)
    level.coins(4400, 5200, 3)
    level.scatter(CRATE, 7100, (3, 2, 1), "car_wood_break")
    level.coins(9200, 10000, 2)
    add_bridge(level)
    level.scatter(BALL, 14150, (1,), "car_pop")
    level.coins(14900, 15900, 3)
    add_spring(level)
    level.scatter(BARREL, 19800, (4, 3, 2, 1), "car_g_hit1", gap=10)
    level.bake(out)
