"""The test drives of the skips, forks and jaws. Their loads are FREIGHT, so none of them ever blocks the road."""
import random

import jobs
import kit
from kit import BLUE, BROWN, GREEN, RED, SILVER, STEEL, Picture, at, ball, block, bolt, dark, disc, line, solid, tube
from levels.machine_tests import flat_track
from machines.rig import FREIGHT
from places import HARBOUR, QUARRY, TOWN
from props import CONE, WOOD
from scenes import GROUND_Y, box, circle, do, dynamic, sensor, static

# Collision categories: of the ground and the machines, of a pallet's feet, and of what only loads touch.
ORDINARY, FEET, RACK = 1, 256, 512
ROCK_RADIUS, ROCK_COUNT = 33, 7
ROCK_COLOURS = ("#a39bb3", "#c9c2d6", "#8d9db8")
HOPPER_X, HOPPER_WIDTH, HOPPER_LIFT = 1200, 620, 520
SHELF_LIFT = 160
LOG_RADIUS = 47


def _standing(level, name, width, height, drawing):
    return level.art(name, Picture.standing(width, height, drawing))


def _thanks(level, x):
    """A friend who waits for the load, and the actions with which it is received."""
    friend = level.friend("builder", x, flip=True, greets=False)
    picture = Picture.centred(170, 170, solid(kit.star_outline(0, 0, 78, .55, rounding=12), kit.YELLOW))
    star = level.behind.sprite(level.art("star", picture), *level.above(x, 470), name="well_done", hidden=True)
    return [do.spine(target=friend, play="cheer"), do.prop(target=star, visible=True)]


def _rock(seed):
    rng = random.Random(seed)
    corners = [kit.polar(ROCK_RADIUS * rng.uniform(1.05, 1.25), angle) for angle in range(0, 360, 52)]
    return solid(kit.polygon(corners, 9), rng.choice(ROCK_COLOURS), "M-18 -6L-8 -18", 10, 4, shine_width=6)


def _hopper():
    half, mouth = HOPPER_WIDTH / 2, -HOPPER_LIFT
    legs = "".join(block(x - 16, mouth - 200, 32, HOPPER_LIFT + 210, STEEL, 8) + block(x - 44, -26, 88, 40, STEEL, 10)
                   for x in (-half - 40, half + 40))
    heap = "".join(at(x, mouth - 290 - lift, _rock(x)) for lift, reach in ((44, 170), (0, 290))
                   for x in range(-reach, reach + 1, 58))
    outline = kit.polygon([(-half - 70, mouth - 280), (half + 70, mouth - 280), (half, mouth), (-half, mouth)], 18)
    stripes = kit.hazard_stripes(-half - 70, mouth - 50, HOPPER_WIDTH + 140, 50)
    funnel = solid(outline, BLUE, f"M{-half - 20} {mouth - 246}H0", inside=stripes)
    return legs + heap + funnel + "".join(bolt(x, mouth - 200, 9) for x in range(-280, 281, 112))


def _on_skip(level, x, *actions):
    """A machine sets off no vehicle trigger, so the skip nudges a weightless rod against a sensor."""
    y, size = GROUND_Y - HOPPER_LIFT / 2, (10, HOPPER_LIFT - 60)
    rod = level.behind.mark(x, y, size, name=level.fresh_name("rod"), body=dynamic(
        category=FREIGHT, mask=ORDINARY, density=.05, gravity_scale=0, fixed_rotation=True))
    level.behind.mark(x + 20, y, size, body=sensor()).on_contact(rod, actions, do.remove(target=rod))


def dumptruck():
    """A hopper drops each rock as the skip's front passes it, fast enough to hit at any speed."""
    level = flat_track("dumptruck", QUARRY, 3900)
    rocks = []
    for i in range(ROCK_COUNT):
        x = HOPPER_X + (i - (ROCK_COUNT - 1) / 2) * 80
        body = static(circle(0, 0, ROCK_RADIUS), category=FREIGHT, density=6, bounce=0, angular_damping=4, friction=.8)
        rock = level.behind.sprite(level.art(f"rock{i}", Picture.centred(90, 90, _rock(i))),
                                   *level.above(x, HOPPER_LIFT + 50), name=f"rock{i + 1}", body=body)
        _on_skip(level, x + 120, do.physic_to_dynamic(target=rock), do.set_velocity(target=rock, x=260, y=800),
                 do.audio(name="car_g_hit1"))
        rocks.append(rock)
    hopper = _standing(level, "hopper", HOPPER_WIDTH + 180, HOPPER_LIFT + 390, _hopper())
    level.stand(hopper, HOPPER_X, lift=-8, name="hopper")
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


def _log():
    rings = "".join(disc(2, 1, radius, "none", **kit.stroke(dark(WOOD, .15), 3)) for radius in (9, 21))
    return Picture.centred(104, 104, ball(0, 0, LOG_RADIUS, BROWN) + disc(0, 0, 35, kit.light(WOOD, .3)) + rings
                           + line("M4 -2L26 -20", dark(WOOD, .3), 3))


def _wagon(width, height):
    wheels = "".join(ball(x, -34, 34, STEEL) + bolt(x, -34, 10) for x in (-width / 2 + 90, width / 2 - 90))
    stakes = tube(f"M{-width / 2} {-height}V-70H{width / 2}V{-height}", SILVER, 16)
    return stakes + block(-width / 2 - 14, -92, width + 28, 44, RED) + wheels


def arm():
    """Two logs lie by the road, and either will do for the wagon."""
    level, wagon_x, width, height = flat_track("arm", HARBOUR, 3300), 2300, 600, 160
    art = level.art("log", _log())
    body = dynamic(circle(0, 0, LOG_RADIUS), category=FREIGHT, density=6, angular_damping=8, bounce=0)
    logs = [level.behind.sprite(art, *level.above(x, LOG_RADIUS), name=f"log{i}", body=body)
            for i, x in enumerate((1100, 1550), 1)]
    bay = jobs.bay(level, wagon_x, width, 170, lift=80, name="bay")
    level.decorate(_standing(level, "wagon", width + 50, height + 20, _wagon(width, height)), wagon_x)
    sides = [box(x, 0, 20, height) for x in (-width / 2, width / 2)]
    level.behind.mark(*level.above(wagon_x, height / 2), (width, height), name="wagon_bed",
                      body=static(box(0, 14, width, 40), *sides, category=RACK, mask=FREIGHT))
    jobs.deliver(level, logs, [bay], _thanks(level, 2850), percent=50, count_down=False)
    return level


def bake(out):
    for make in (dumptruck, forklift, arm):
        make().bake(out)
