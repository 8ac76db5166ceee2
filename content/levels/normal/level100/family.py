"""The first drive, through the canyon. It teaches only go and back: nothing here can go wrong.

Over rolling dunes, through a wall of crates, up the mesa and down its long slope into a stack of barrels.
"""
from kit import PINK, Picture, at
from levels import GameLevel
from places import QUARRY
from places.backgrounds import land, quarry
from props import BALL, BARREL, CONE, CRATE
from scenes import GROUND_Y

LENGTH = 19000
MESA = 620
# (x, height above the start)
PROFILE = ((1500, 0), (2600, 170), (3700, 0), (4800, 260), (6000, 0), (8300, 0), (11000, MESA), (12700, MESA),
           (15200, 0))


def add_scenery(level):
    def art(name, width, height, drawing):
        return level.art(name, Picture(width, height, drawing, -width / 2, -height))

    level.decorate(art("cactus", 220, 290, land.cactus("#4fb56a")), (-700, 1.3), (3650, 1.2), (3880, .8), (8500, 1.4),
                   (12500, 1.1), (15300, 1.3), (21700, 1.3))
    level.decorate(art("rock", 250, 130, land.rock("#c9705a")), (-1900, 1.5), (-450, .6), (6100, 1), (8250, .7), (16950, .9))
    level.decorate(art("mint", 130, 110, quarry.crystals("#5fdcd0")), (1400, 1.2), (5800, 1.4), (11150, 1.5))
    level.decorate(art("rose", 130, 110, quarry.crystals(PINK)), (3350, 1.3), (11300, 1), (15050, 1.3))
    treasure = at(0, -100, quarry.crystals("#5fdcd0"), 1.2)
    level.decorate(art("cart", 220, 240, quarry.mine_cart(treasure)), (11750, 1.3))


def add_things_to_scatter(level):
    level.scatter(CRATE, 7100, (3, 2, 1), "car_wood_break")
    level.scatter(BALL, 12300, (1,), "car_boing")
    level.scatter(BARREL, 16200, (4, 3, 2, 1), "car_g_hit1", gap=10)
    level.decorate(CONE, 6500, 15650)


def bake(out):
    level = GameLevel("normal/level100", QUARRY, LENGTH, zoom=.2)
    level.ground([(level.left, GROUND_Y), *((x, GROUND_Y - height) for x, height in PROFILE), (level.right, GROUND_Y)])
    add_scenery(level)
    add_things_to_scatter(level)
    level.coins(2200, 3000, 3)
    level.coins(4400, 5200, 3)
    level.coins(9000, 10500, 4)
    level.coins(13100, 14700, 4)
    level.coins(17300, 18000, 3)
    level.bake(out)
