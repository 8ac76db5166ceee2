"""A hopper over the road that fills a skip as it passes underneath: each lump drops as the skip's front comes under it,
fast enough to land at any speed. The lumps are FREIGHT, so that only skips, forks and jaws touch them and none ever
blocks the road; nor do they stop at a gate's unseen roadblock."""
import random

import kit
from kit import BLUE, STEEL, Picture, at, block, bolt, solid
from machines.rig import FREIGHT
from scenes import GROUND_Y, circle, do, dynamic, sensor, static
from scenes.bodies import EVERYTHING, ROADWAY

from .art import SHELF

ORDINARY = 1
"""The collision category of the ground and of the machines."""
LUMP_RADIUS = 33
LUMP_PITCH = 80
HOPPER_WIDTH, HOPPER_LIFT = 620, 520
"""The mouth's width, and its height over the ground."""

LOADS = {
    "rocks": ("#a39bb3", "#c9c2d6", "#8d9db8"),
    "sand": ("#f7c65e", "#f2b84b", "#fbd77f"),
    "soil": ("#8a5a3b", "#9c6b45", "#7a4e33"),
    "gravel": ("#b7b0a4", "#d3ccc0", "#9f978b"),
}
"""The colours of each kind of load."""


def lump(seed, kind, radius=LUMP_RADIUS):
    """One lump of a load, centred on the origin, a little larger than `radius`."""
    rng = random.Random(seed)
    corners = [kit.polar(radius * rng.uniform(1.05, 1.25), angle) for angle in range(0, 360, 52)]
    return solid(kit.polygon(corners, 9), rng.choice(LOADS[kind]), "M-18 -6L-8 -18", 10, 4, shine_width=6)


def _hopper(kind):
    half, mouth = HOPPER_WIDTH / 2, -HOPPER_LIFT
    legs = "".join(block(x - 16, mouth - 200, 32, HOPPER_LIFT + 210, STEEL, 8) + block(x - 44, -26, 88, 40, STEEL, 10)
                   for x in (-half - 40, half + 40))
    heap = "".join(at(x, mouth - 290 - lift, lump(x, kind)) for lift, reach in ((44, 170), (0, 290))
                   for x in range(-reach, reach + 1, 58))
    outline = kit.polygon([(-half - 70, mouth - 280), (half + 70, mouth - 280), (half, mouth), (-half, mouth)], 18)
    stripes = kit.hazard_stripes(-half - 70, mouth - 50, HOPPER_WIDTH + 140, 50)
    funnel = solid(outline, BLUE, f"M{-half - 20} {mouth - 246}H0", inside=stripes)
    picture = Picture.standing(HOPPER_WIDTH + 180, HOPPER_LIFT + 390,
                               legs + heap + funnel + "".join(bolt(x, mouth - 200, 9) for x in range(-280, 281, 112)))
    return SHELF.add(f"hopper-{kind}", picture)


LUMP_LOOKS = 7
LUMPS = {kind: [SHELF.add(f"{kind}-lump{index}", Picture.centred(90, 90, lump(index, kind)))
                for index in range(LUMP_LOOKS)] for kind in LOADS}
HOPPERS = {kind: _hopper(kind) for kind in LOADS}


def _on_skip(level, x, name, *actions):
    """A machine sets off no vehicle trigger, so the skip nudges a weightless rod against a sensor called `name`."""
    y, size = GROUND_Y - HOPPER_LIFT / 2, (10, HOPPER_LIFT - 60)
    rod = level.behind.mark(x, y, size, name=level.fresh_name("rod"), body=dynamic(
        category=FREIGHT, mask=ORDINARY, density=.05, gravity_scale=0, fixed_rotation=True))
    level.behind.mark(x + 20, y, size, name=name, body=sensor()).on_contact(rod, actions, do.remove(target=rod))


def hopper(level, x, *, kind="rocks", count=7, name="hopper", lump="rock{}"):
    """A hopper of `kind` standing over the road at x, on level ground at GROUND_Y, with `count` lumps in its mouth.
    Play scripts know it as `name`, and the lumps by `lump` with their number from 1 put in. Returns the lumps."""
    lumps = []
    for index in range(count):
        at_x = x + (index - (count - 1) / 2) * LUMP_PITCH
        body = static(circle(0, 0, LUMP_RADIUS), category=FREIGHT, mask=EVERYTHING & ~ROADWAY, density=6, bounce=0,
                      angular_damping=4, friction=.8)
        lumps.append(level.behind.sprite(LUMPS[kind][index % LUMP_LOOKS], *level.above(at_x, HOPPER_LIFT + 50),
                                         name=lump.format(index + 1), body=body))
        _on_skip(level, at_x + 120, _drop(lumps[-1]), do.physic_to_dynamic(target=lumps[-1]),
                 do.set_velocity(target=lumps[-1], x=260, y=800), do.audio(name="car_g_hit1"))
    level.stand(HOPPERS[kind], x, lift=-8, name=name)
    return lumps


def take_away(lumps):
    """The actions that take a hopper's lumps away, wherever they are, and first what would drop one still in it."""
    return [[do.remove(target=_drop(lump)), do.remove(target=lump)] for lump in lumps]


def _drop(lump):
    return f"{lump.name}_drop"
