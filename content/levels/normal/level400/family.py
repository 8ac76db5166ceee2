"""The docks, where machines carry the vehicle for a change.

A button lowers the drawbridge, a lift goes up to the top of the containers, a long ramp comes down again through the
cargo, and the ferry crosses to the lighthouse.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.furniture import UP_SIGN
from places import HARBOUR, soils
from props import BARREL, CRATE, creatures, docks, gadgets, seaside
from scenes import GROUND_Y, do

LENGTH = 29000
CANAL = (5600, 5600 + 2 * gadgets.LEAF_LENGTH)
LIFT_X = 10400
STACK_X = LIFT_X + pieces.DECK_LENGTH
STACK_ROWS, STACK_COLUMNS = 4, 6
CONTAINER_WIDTH, CONTAINER_HEIGHT = 600, 260
RISE = STACK_ROWS * CONTAINER_HEIGHT
RAMP_X = STACK_X + STACK_COLUMNS * CONTAINER_WIDTH
SEA = (21200, 26400)
SHAFT_DEPTH = 76


def lay_ground(level):
    level.ground([(level.left, GROUND_Y), (CANAL[0], GROUND_Y)])
    level.ground([(CANAL[1], GROUND_Y), (LIFT_X, GROUND_Y)])
    level.ground([(LIFT_X + 1, GROUND_Y + SHAFT_DEPTH), (STACK_X - 1, GROUND_Y + SHAFT_DEPTH)])
    level.ground([(STACK_X, GROUND_Y - RISE), (RAMP_X, GROUND_Y - RISE), (RAMP_X + 4400, GROUND_Y), (SEA[0], GROUND_Y)])
    level.ground([(SEA[1], GROUND_Y), (level.right, GROUND_Y)])


def add_scenery(level):
    level.decorate(docks.WAREHOUSE, -200, 3150, 9000)
    level.decorate(docks.DOCK_CRANE, 1700, 14300, 20300)
    level.decorate(docks.BOLLARD, 2400, 5050, 7950, 20750, 21100, 26520, 26900)
    level.decorate(docks.LIFE_RING, 4750, 8200, 17400, 20950)
    level.decorate(docks.ANCHOR, -1800, 18700, 27100)
    level.decorate(docks.LIGHTHOUSE, 27650)
    level.decorate(creatures.GULL, 2150, 12900, 15500, 16700)
    for container, x in zip(docks.CONTAINERS[1:], (12950, 15300)):
        level.decorate(container, x + 350)


def add_container_stack(level):
    for row in range(STACK_ROWS):
        for column in range(STACK_COLUMNS):
            level.road.sprite(docks.CONTAINERS[(row * 2 + column) % len(docks.CONTAINERS)],
                              STACK_X + (column + .5) * CONTAINER_WIDTH, GROUND_Y - (row + .5) * CONTAINER_HEIGHT)
    level.road.track(soils.QUAY, [(STACK_X, GROUND_Y), (RAMP_X, GROUND_Y)], body=None)


def add_lift(level):
    level.decorate(UP_SIGN, LIFT_X - 200)
    pieces.lift(level, LIFT_X, RISE, on_start=do.audio(name="car_truck_close1"))
    for height in (650, 950):
        level.coin(LIFT_X + pieces.SEAT, GROUND_Y - height)


def add_ferry(level):
    left, right = SEA
    surface = pieces.pool(level, left, right)
    pieces.afloat(level, seaside.BUOY, left + 2300, surface)
    pieces.afloat(level, docks.SAILING_BOAT, left + 4300, surface, 130)
    pieces.leaper(level, creatures.DOLPHIN, left + 3300, surface, 640)
    pieces.ride(level, docks.FERRY, left, GROUND_Y, [(right - left - pieces.DECK_LENGTH, 0)], sound="car_boatmove",
                name="ferry", on_start=do.audio(name="car_ship_horn"))
    for x in range(left + 1600, left + 3800, 700):
        level.coin(x, GROUND_Y - 170)


def bake(out):
    level = GameLevel("normal/level400", HARBOUR, LENGTH, zoom=.2)
    lay_ground(level)
    add_scenery(level)
    level.friend("engineer", 1350, flip=True)
    level.coins(1800, 2600, 2)
    level.scatter(docks.PARCEL, 3700, (4, 3, 2, 1), "car_wood_break")
    surface = pieces.pool(level, *CANAL)
    pieces.leaper(level, creatures.FISH, sum(CANAL) / 2, surface, 330, 2.4)
    pieces.drawbridge(level, CANAL[0], button_x=CANAL[0] - 1000)
    for x in (6100, 6500, 6900):
        level.coin(x, GROUND_Y - 170)
    level.scatter(docks.TYRE, 8400, (3, 2, 1), "car_boing")
    level.friend("builder", 9850, flip=True)
    add_lift(level)
    add_container_stack(level)
    level.coins(12900, 13900, 3)
    level.scatter(CRATE, 14700, (3, 2, 1), "car_wood_break")
    level.coins(16600, 18400, 3)
    level.scatter(BARREL, 19900, (3, 2, 1), "car_g_hit1", gap=10)
    add_ferry(level)
    pieces.hop(level, creatures.SEAL, 27200, "car_horn")
    level.let_hop()
    level.bake(out)
