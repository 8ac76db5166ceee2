"""The test drive of a vehicle without a machine: a bump, a few cones and the flag."""
from levels import TestDrive
from places import TOWN
from props import CONE
from scenes import GROUND_Y

LENGTH = 3600


def bake(out):
    level = TestDrive("level_for_scene_build", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (1100, GROUND_Y), (1850, GROUND_Y - 110), (2600, GROUND_Y),
                  (level.right, GROUND_Y)])
    level.decorate(CONE, 950, 2800)
    level.bake(out)
