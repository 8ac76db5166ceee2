"""A market stall whose pallet of apples lies on the road before it: forked, lifted onto the counter and let down, it
earns a star and the stallholder's cheer. Pallets are freight, so none of them ever blocks the road."""
import jobs
import kit
from kit import Picture, solid
from levels.machine_tests.hauling.family import FEET, ORDINARY, RACK, SHELF_LIFT, _pallet, _stall
from machines.rig import FREIGHT
from scenes import box, circle, do, dynamic, static

STALL_WIDTH = 560
PALLET_ROOM = 1200
"""From the pallet to the stall it belongs to."""


def _art(level, name, make):
    """A picture that every stall of a level shares, drawn once."""
    pictures = vars(level).setdefault("market_pictures", {})
    if name not in pictures:
        pictures[name] = level.art(name, make())
    return pictures[name]


def _star():
    return Picture.centred(170, 170, solid(kit.star_outline(0, 0, 78, .55, rounding=12), kit.YELLOW))


def stall(level, name, x, friend="builder"):
    """Play scripts know the pallet as pallet_`name`, the counter as counter_`name`, its bay as bay_`name` and the star
    as done_`name`."""
    level.decorate(_art(level, "stall", lambda: Picture.standing(STALL_WIDTH + 20, 700, _stall(STALL_WIDTH))), x)
    level.behind.mark(*level.above(x, SHELF_LIFT - 14), (STALL_WIDTH, 12), name=f"counter_{name}",
                      body=static(category=RACK, mask=FEET))
    bay = jobs.bay(level, x, STALL_WIDTH - 40, 200, lift=SHELF_LIFT, name=f"bay_{name}")
    feet = [circle(dx, 110, 10, category=FEET, mask=ORDINARY | RACK, density=60, friction=1.5) for dx in (-66, 66)]
    pallet = level.behind.sprite(_art(level, "pallet", _pallet), *level.above(x - PALLET_ROOM, 121),
                                 name=f"pallet_{name}",
                                 body=dynamic(box(0, 0, 160, 100, category=FREIGHT), *feet, density=5, bounce=0,
                                              linear_damping=3, fixed_rotation=True))
    keeper = level.friend(friend, x + 500, flip=True, greets=False)
    star = level.behind.sprite(_art(level, "star", _star), *level.above(x + 500, 470), name=f"done_{name}", hidden=True)
    jobs.deliver(level, [pallet], [bay], do.spine(target=keeper, play="cheer"), do.prop(target=star, visible=True),
                 do.audio(name="car_g_ok"), do.remove_physic(target=pallet, delay=500), count_down=False)
    return pallet
