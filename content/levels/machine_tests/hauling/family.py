"""The test drives of the skips, forks and jaws. Their loads are FREIGHT, so none of them ever blocks the road."""
import jobs
import kit
from kit import BROWN, GREEN, RED, Picture, ball, block, dark, disc, solid
from levels.arm import art as timber
from levels.machine_tests import flat_track
from machines.rig import FREIGHT
from places import HARBOUR, QUARRY, TOWN
from props import CONE, WOOD
from scenes import box, circle, do, dynamic, static

# Collision categories: of the ground and the machines, of a pallet's feet, and of what only loads touch.
ORDINARY, FEET, RACK = 1, 256, 512
HOPPER_X = 1200
SHELF_LIFT = 160


def _standing(level, name, width, height, drawing):
    return level.art(name, Picture.standing(width, height, drawing))


def _thanks(level, x):
    """A friend who waits for the load, and the actions with which it is received."""
    friend = level.friend("builder", x, flip=True, greets=False)
    picture = Picture.centred(170, 170, solid(kit.star_outline(0, 0, 78, .55, rounding=12), kit.YELLOW))
    star = level.behind.sprite(level.art("star", picture), *level.above(x, 470), name="well_done", hidden=True)
    return [do.spine(target=friend, play="cheer"), do.prop(target=star, visible=True)]


def dumptruck():
    """A hopper drops its rocks into the skip as it passes underneath."""
    level = flat_track("dumptruck", QUARRY, 3900)
    rocks = jobs.hopper(level, HOPPER_X)
    jobs.deliver(level, rocks, [jobs.bay(level, 2700, 1100, 130, name="bay")], _thanks(level, 3400), percent=50,
                 count_down=False)
    level.decorate(CONE, 2080)
    return level


def _pallet():
    """Centred on its crate of apples, 160 by 100, under which its feet leave a gap of 70."""
    apples = "".join(ball(x, -52, 22, colour, 4) for x, colour in zip(range(-54, 60, 36), (RED, GREEN, RED, RED)))
    feet = "".join(block(x - 13, 44, 26, 76, dark(WOOD, .2), 6, 4) for x in (-62, 62))
    slats = "".join(block(-80, y, 160, 34, WOOD, 8, 4) + disc(-66, y + 17, 4, BROWN) + disc(66, y + 17, 4, BROWN)
                    for y in (-50, -17, 16))
    return Picture.centred(176, 248, apples + feet + slats)


def _stall(width):
    half = width // 2
    posts = "".join(block(x - 13, -640, 26, 650, WOOD, 8) for x in (-half + 20, half - 20))
    flaps = "".join(solid(f"M{x} -690h70v90a35 35 0 0 1 -70 0z", kit.CREAM if x // 70 % 2 else RED, foot=10, edge=4)
                    for x in range(-half, half, 70))
    return posts + flaps + block(-half, -SHELF_LIFT, width, 36, GREEN, 10)


def forklift():
    """A pallet of apples is wanted on the market stall's counter."""
    level, stall_x, width = flat_track("forklift", TOWN, 3300), 2300, 560
    level.decorate(_standing(level, "stall", width + 20, 700, _stall(width)), stall_x)
    level.behind.mark(*level.above(stall_x, SHELF_LIFT - 14), (width, 12), name="counter",
                      body=static(category=RACK, mask=FEET))
    bay = jobs.bay(level, stall_x, width - 40, 200, lift=SHELF_LIFT, name="bay")
    feet = [circle(x, 110, 10, category=FEET, mask=ORDINARY | RACK, density=60, friction=1.5) for x in (-66, 66)]
    pallet = level.behind.sprite(level.art("pallet", _pallet()), *level.above(1100, 121), name="pallet",
                                 body=dynamic(box(0, 0, 160, 100, category=FREIGHT), *feet, density=5, bounce=0,
                                              linear_damping=3, fixed_rotation=True))
    jobs.deliver(level, [pallet], [bay], _thanks(level, 2800), do.remove_physic(target=pallet, delay=500),
                 count_down=False)
    return level


def arm():
    """Two logs lie by the road, and either will do for the wagon."""
    level, wagon_x, width, height = flat_track("arm", HARBOUR, 3300), 2300, 600, 160
    art = level.art("log", timber.log())
    body = dynamic(circle(0, 0, timber.LOG_RADIUS), category=FREIGHT, density=6, angular_damping=8, bounce=0)
    logs = [level.behind.sprite(art, *level.above(x, timber.LOG_RADIUS), name=f"log{i}", body=body)
            for i, x in enumerate((1100, 1550), 1)]
    bay = jobs.bay(level, wagon_x, width, 170, lift=80, name="bay")
    level.decorate(_standing(level, "wagon", width + 50, height + 20, timber.wagon(width, height)), wagon_x)
    sides = [box(x, 0, 20, height) for x in (-width / 2, width / 2)]
    level.behind.mark(*level.above(wagon_x, height / 2), (width, height), name="wagon_bed",
                      body=static(box(0, 14, width, 40), *sides, category=RACK, mask=FREIGHT))
    jobs.deliver(level, logs, [bay], _thanks(level, 2850), percent=50, count_down=False)
    return level


def bake(out):
    for make in (dumptruck, forklift, arm):
        make().bake(out)
