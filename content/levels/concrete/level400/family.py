"""The pipe trench. Hollows still want concrete, and now the street is dug open, and a car carrier takes the mixer over.

In the old town the street is dug open for a new water pipe. A hollow before the trench wants paving; at the trench a
car carrier waits, its tailgate down, and the slider drives it over to the far side, where two more hollows wait.
"""
from levels import GameLevel
from levels.concrete import road
from levels.mini_games import pieces as games
from places import TOWN
from props import BARREL, CONE, TRESTLE, street

LENGTH = 15000
TRENCH = (6200, 9100)


def add_scenery(level):
    level.decorate(CONE, 900, TRENCH[0] - 150, TRENCH[1] + 150, 13500)
    level.decorate(TRESTLE, 5500, 9700)
    level.decorate(BARREL, 2000, 14300)
    level.decorate(street.LAMP, -300, 4800, 11900, 15800)


def bake(out):
    level = GameLevel("concrete/400", TOWN, LENGTH)
    road(level, ("corner", 3000, 3700, "builder"), ("pipe", 10400, 11100, "engineer"),
         ("square", 12600, 13300, "cat"), trench=(*TRENCH, games.CARRIER_DEPTH))
    add_scenery(level)
    games.car_carrier(level, *TRENCH)
    for left, right, count in ((500, 2600, 4), (4200, 5400, 3), (9500, 10200, 2), (11300, 12400, 3),
                               (13700, 14600, 5)):
        level.coins(left, right, count)
    level.bake(out)
