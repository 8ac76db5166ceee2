"""A level that can only be failed, for the play scripts: the road ends at a pit."""
from levels import GameLevel
from places import TOWN
from scenes import GROUND_Y

EDGE, FAR_EDGE, LENGTH = 1500, 4500, 6000


def bake(out):
    level = GameLevel("test/cliff", TOWN, LENGTH, coin_count=1)
    level.ground([(level.left, GROUND_Y), (EDGE, GROUND_Y)])
    level.ground([(FAR_EDGE, GROUND_Y), (level.right, GROUND_Y)])
    level.coin(*level.above(1200, 170))
    level.pit(EDGE, FAR_EDGE)
    level.bake(out, sheet=False)
