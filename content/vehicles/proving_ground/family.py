"""A bare road on which tests drive vehicles: a long flat, a slope of 20 degrees, a crest, bumps and a dip."""
from places import SITE
from scenes import GROUND_Y, Corner, Level

# As (x, height above the start).
SLOPE = ((4000, 0), (7000, 1092), (8500, 1092))
WAVES = ((10500, 500), (11500, 700), (12500, 450), (13300, 580), (14100, 400), (15500, 0), (17000, 300), (18500, 300))
END = 24000


def bake(out):
    level = Level("test/proving_ground", SITE)
    level.ground([(-4000, GROUND_Y), *(Corner(x, GROUND_Y - height) for x, height in SLOPE),
                  *((x, GROUND_Y - height) for x, height in WAVES), (END, GROUND_Y - WAVES[-1][1])])
    level.start(0)
    level.goal(END - 3000)
    level.bake(out)
