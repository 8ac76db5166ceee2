"""The town's great day, with everything that has been learnt.

The circus elephant gets its bath and a broken-down car its ride. A lift goes up to the park, where the tower crane puts
a rocket together, and off that flies.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane import plant
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, Haul, carrier
from places import TOWN, soils
from props import fair, street
from scenes import GROUND_Y, do

LENGTH = 17000
LIFT_X, RISE = 9000, 620
PARK_X, PARK_Y = LIFT_X + plant.DECK_LENGTH, GROUND_Y - RISE
TOWER_X = 12700
COUNT_DOWN = 900  # milliseconds from the last part to lift-off


def add_scenery(level):
    level.decorate(fair.TENTS[0], (1500, .85))
    level.decorate(fair.BUNTING, (2500, .8), (11500, .8), (15900, .8))
    for house, x in zip(street.HOUSES * 2, (-900, -300, 4900, 5450, 7900)):
        level.decorate(house, (x, .85))
    level.decorate(street.LAMP, (300, .8), (4450, .8), (6450, .8), (8750, .8))
    level.decorate(street.TREE, (7250, .8), (11000, .8), 18400)
    level.decorate(street.FLOWERS, (8400, .7), (11350, .7))


def bathe_elephant(level):
    x = 3300
    level.decorate(sites.SHOWER, x - 120)
    job = Haul(level, "elephant", loads.ELEPHANT, 2200, level.above(x, sites.TUB_FLOOR))
    level.stand(sites.TUB, x, lift=-4)
    bubbles = pieces.burst(level, street.BUBBLE, *level.above(x, 380), count=10, reach=620, fall=0, seconds=2,
                           delay=600)
    job.then(do.audio(name="car_bubbles"), do.audio(name="car_trumpeting", delay=700), bubbles)
    job.cheered_by("rabbit", x + 450).opens_gate()


def recover_car(level):
    lorry, set_off = carrier(level, sites.LORRIES[1], 6900, way=1300, seconds=3, stays=True)
    job = Haul(level, "breakdown", loads.LITTLE_CAR, 5850, level.above(6900, sites.LORRY_BED), layer=lorry)
    job.then(set_off).cheered_by("engineer", 6350).opens_gate()


def launch_rocket(level):
    plot = TOWER_X + plant.BUILDING_PLOT
    pad = level.above(plot)
    rocket = level.behind.path([pad, (plot, pad[1] - 5000)], 6, repeat=None, start=False).unit(pad)
    flame = rocket.sprite(sites.FLAME, plot, pad[1] + 170, hidden=True)
    level.stand(sites.ROCKET, plot, lift=-8, layer=rocket)
    job = plant.tower_crane(level, TOWER_X, sites.ROCKET_TAIL,
                            [("capsule", loads.ROCKET_CABIN), ("nose", loads.ROCKET_NOSE)], layer=rocket)
    smoke = pieces.burst(level, sites.PUFF, *pad, count=14, reach=620, spread=170, fall=0, seconds=1.5,
                         delay=COUNT_DOWN)
    job.then(do.prop(target=flame, visible=True, delay=COUNT_DOWN), do.audio(name="car_rocket", delay=COUNT_DOWN),
             do.path(target=rocket, delay=COUNT_DOWN), smoke, do.remove(target=rocket, delay=COUNT_DOWN + 6000))
    job.cheered_by("builder", plot - 560).cheered_by("bear", plot + 560)


def bake(out):
    level = GameLevel("crane/600", TOWN, LENGTH, zoom=ZOOM)
    level.ground([(level.left, GROUND_Y), (LIFT_X, GROUND_Y)], soil=soils.STREET)
    level.ground([(LIFT_X, GROUND_Y + 260), (PARK_X, GROUND_Y + 260)], soil=soils.STREET)
    level.ground([(PARK_X, PARK_Y), (level.right, PARK_Y)])
    add_scenery(level)
    bathe_elephant(level)
    recover_car(level)
    plant.platform(level, LIFT_X, RISE)
    launch_rocket(level)
    level.on_finish.append(pieces.fireworks(level, *(level.above(LENGTH + x, 800) for x in (-500, 500, 0))))
    for left, right, count in ((700, 1500, 3), (4600, 5300, 3), (8200, 8800, 3), (10900, 11600, 3), (13000, 16200, 5)):
        level.coins(left, right, count)
    level.bake(out)
