"""A test drive over the developers' road blocks: a Bezier hill laid over one gap in the ground, and a picture road
piece bridging another. Without them the vehicle would fall through."""
from levels import TestDrive
from places import TOWN
from props import CONE
from scenes import GROUND_Y, do

from places.road_blocks import BRIDGE, BRIDGE_SIZE, GROUND, HILL, TRACK

LENGTH = 5200
HILL_LEFT, HILL_LENGTH = 1200, 1400
BRIDGE_LEFT, BRIDGE_GAP = 3400, 700
HILL_DEPTH = 900


def bake(out):
    level = TestDrive("test/road_blocks", TOWN, LENGTH)
    hill_right, bridge_right = HILL_LEFT + HILL_LENGTH, BRIDGE_LEFT + BRIDGE_GAP
    level.ground([(level.left, GROUND_Y), (HILL_LEFT, GROUND_Y)])
    level.ground([(hill_right, GROUND_Y), (BRIDGE_LEFT, GROUND_Y)])
    level.ground([(bridge_right, GROUND_Y), (level.right, GROUND_Y)])

    out.refer(HILL, "test/road_blocks")
    out.refer(BRIDGE, "test/road_blocks")
    level.road.mark(HILL_LEFT, GROUND_Y, name="hill").on_load(
        do.script(name="place_road_block", data=HILL, track=TRACK, ground=GROUND, groundHeight=HILL_DEPTH))
    width, height = BRIDGE_SIZE
    level.road.mark((BRIDGE_LEFT + bridge_right) / 2, GROUND_Y + height / 2, name="bridge").on_load(
        do.script(name="place_road_block", image=BRIDGE))

    # For play scripts: over the hill's crest, and past the bridge.
    level.front.mark(HILL_LEFT + HILL_LENGTH / 2, GROUND_Y - 230, name="crest")
    level.front.mark(bridge_right + 300, GROUND_Y - 100, name="past_bridge")
    level.decorate(CONE, 900, bridge_right + 600)
    level.bake(out)
