"""A test drive with a gap in the ground that only a road block laid by the developers' road picker bridges: without
it the vehicle drops in. A cone stands before the gap for play scripts to aim by."""
from levels import TestDrive
from places import TOWN
from props import CONE
from scenes import GROUND_Y

LENGTH = 2600
GAP_LEFT, GAP_WIDTH = 896, 448  # wider than a vehicle steps over; the picker's hill spans it


def bake(out):
    level = TestDrive("test/road_picker", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (GAP_LEFT, GROUND_Y)])
    level.ground([(GAP_LEFT + GAP_WIDTH, GROUND_Y), (level.right, GROUND_Y)])
    level.front.sprite(CONE, GAP_LEFT - 120, GROUND_Y - CONE.height / 2, name="gap_cone")
    level.front.mark(GAP_LEFT + GAP_WIDTH + 400, GROUND_Y - 100, name="past_gap")
    level.bake(out)
