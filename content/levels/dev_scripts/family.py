"""The developers' level of the test scripts: a heap that loses a triangle from its body as the vehicle comes, three
crates on motor pistons that the joystick and the slider of "test_control" push about, and the action type "test"."""

RIG_HEIGHT = 700
RIG_SPACING = 420
CRATE_TRAVEL = 160
PISTON_FORCE = 4000


def bake(out):
    test_level().bake(out)


def test_level():
    from levels import GameLevel
    from places import SITE
    from props import CRATE
    from scenes import GROUND_Y, do, dynamic, static

    level = GameLevel("test/dev_scripts", SITE, 5000, coin_count=2)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])

    # The joystick pushes the first two crates sideways, the slider lifts the third.
    motors = []
    for number, axis in ((1, (1, 0)), (2, (1, 0)), (3, (0, -1))):
        x, y = level.above(600 + number * RIG_SPACING, RIG_HEIGHT)
        anchor = level.behind.mark(x, y, (40, 40), name=f"rig_anchor_{number}", body=static(sensor=True))
        crate = level.behind.sprite(CRATE, x, y, name=f"rig_crate_{number}", body=dynamic(density=.2))
        level.piston(anchor, crate, axis, limits=(-CRATE_TRAVEL, CRATE_TRAVEL), force=PISTON_FORCE,
                     name=f"motor{number}")
        motors.append(anchor)
    motors[0].on_load(do.script(name="test_control"), do.test(speed=5))

    # A triangle goes from the heap's top when the vehicle nears it; the picture stays as it was.
    heap = level.heap(3000, width=1000, height=260, name="cut_heap")
    heap.on_load(do.script(name="test"))
    cutter = level.behind.mark(*level.above(3000, 230), name="heap_cutter")
    level.zone(2200, name="cut_zone").on_vehicle(
        do.script(target=heap, name="test", method="terrianPolyBool", cutter=cutter))
    level.coins(3900, 4300, 2)
    return level
