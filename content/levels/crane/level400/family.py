"""Building a house. The child takes over a tower crane.

A span closes the trench, a sack of clay rides the belt into the brick works, and the tower crane sets the upper storey
and the roof on the new house.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane import plant
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, feed_belt, missing_span, span_gap
from places import SITE
from props import CONE, CRATE, street
from scenes import GROUND_Y

LENGTH = 14000
TRENCH = 3000, 3000 + span_gap(loads.BLUE_SPAN)
TOWER_X = 9700


def add_scenery(level):
    level.decorate(sites.CABIN, -450)
    level.decorate(sites.PIPES, 250, (8200, .8))
    level.decorate(sites.SAND_HEAP, 4300)
    level.decorate(sites.MIXER, 3900, 11050)
    level.decorate(sites.BRICKS, 7750, (11250, .7))
    level.decorate(CONE, 2700, 3650, 8500)
    level.decorate(street.TREE, (12650, .9))
    level.decorate(street.FLOWERS, (12300, .7))


def build_house(level):
    plot = TOWER_X + plant.BUILDING_PLOT
    level.decorate(sites.HOUSE, plot)
    job = plant.tower_crane(level, TOWER_X, sites.GROUND_FLOOR, [("storey", loads.STOREY), ("rooftop", loads.ROOF)])
    job.then(pieces.fireworks(level, level.above(plot - 600, 1150), level.above(plot + 600, 1050)))
    job.cheered_by("bear", plot - 430).cheered_by("dog", plot + 450)


def bake(out):
    level = GameLevel("crane/400", SITE, LENGTH, zoom=ZOOM)
    level.ground([(level.left, GROUND_Y), (TRENCH[0], GROUND_Y)])
    level.ground([(TRENCH[1], GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    pieces.pool(level, *TRENCH)
    missing_span(level, "span", loads.BLUE_SPAN, 1850, TRENCH[0]).cheered_by("builder", 3700)
    clay = feed_belt(level, "clay", loads.SACK, 5050, 5900, sites.BRICK_WORKS, sites.LOOSE_BRICK)
    clay.cheered_by("engineer", 5650).opens_gate(7000)
    build_house(level)
    level.scatter(CRATE, 13100, (2, 1), "car_wood_break")
    for left, right, count in ((700, 1400, 3), (3700, 4600, 4), (7700, 8500, 4), (9900, 12900, 6)):
        level.coins(left, right, count)
    level.bake(out)
