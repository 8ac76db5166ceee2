"""The town gate. The ball still brings walls down, and now a wall of stones wants its shapes first.

Roadworks have walled the old town in. Two brick walls fall to the ball; the stones of the town gate each show the
shade of a shape, and tumble away once every stone has its shape.
"""
from levels import GameLevel
from levels.breaker import wall
from levels.mini_games.matching import pieces as matching
from places import TOWN
from props import BARREL, CONE, street
from scenes import GROUND_Y

LENGTH = 14500
GIVE_WAY = 30000
"""How long a job waits for a child who only holds the go pedal."""


def add_scenery(level):
    level.decorate(street.HOUSES[0], -900, 5200, 12900)
    level.decorate(street.HOUSES[1], 1700, 9300)
    level.decorate(street.LAMP, -300, 2600, 6400, 10200, 14200)
    level.decorate(street.TREE, (700, .9), 4500, (8600, 1.1), 15200)
    level.decorate(BARREL, 2300, 10600)
    level.decorate(CONE, 2100, 5600, 11400)


def bake(out):
    level = GameLevel("breaker/200", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    wall(level, "town_wall1", 3000, 3, 5, colour="rose", friend="cat")
    matching.stone_wall(level, 6800, give_way=GIVE_WAY)
    wall(level, "town_wall2", 10800, 4, 8, colour="slate", friend="builder")
    for left, right, count in ((600, 2500, 4), (3800, 5800, 4), (7800, 10000, 4), (11600, 13800, 5)):
        level.coins(left, right, count)
    level.bake(out)
