"""The test drives of the roller and the mixer, and the paving that concrete sets into."""
import random
from dataclasses import replace

import jobs
from jobs.earthworks import HOLLOW_TINT
from kit import CREAM, GREEN, Picture, ball, dark, light, line, mix, rect
from levels import TestDrive
from levels.machine_tests import flat_track
from places import SITE, TOWN
from places.soils import STREET
from props import CONE
from scenes import GROUND_Y, Corner, circle, do, dynamic, sensor

PAVING_PATH = "assets/levels/godot/ground/new/road_texture/road-brick-ground2.png"
PAVER, PAVERS = (64, 32), 4
PAVER_COLOUR = "#c4c6d4"
BUMPS = (1000, 2100)
HOLE_LEFT, HOLE_RIGHT, HOLE_DEPTH, HOLE_RAMP = 1150, 1850, 100, 280


def paving():
    rng, (width, height) = random.Random(3), PAVER
    drawing = rect(0, 0, width * PAVERS, height * PAVERS, dark(PAVER_COLOUR, .3))
    for row in range(PAVERS):
        shades = [mix(PAVER_COLOUR, rng.choice([CREAM, "#8d9db8"]), rng.uniform(0, .4)) for _ in range(PAVERS)]
        for column in range(PAVERS + 1):
            x, y, shade = width * (column - row % 2 / 2), height * row, shades[column % PAVERS]
            drawing += rect(x + 2, y + 2, width - 4, height - 4, shade, 6)
            drawing += rect(x + 9, y + 6, 28, 4, light(shade, .5), 2)
    return Picture(width * PAVERS, height * PAVERS, drawing)


def _melon():
    stripes = "".join(line(f"M0 -36Q{x} 0 0 36", dark(GREEN, .3), 7) for x in (-48, -16, 16, 48))
    return Picture.centred(80, 80, ball(0, 0, 36, GREEN, 5, stripes))


def roller():
    """Bumps to press flat, which earns them a painted line, and melons to squash."""
    level = flat_track("roller", SITE, 3900)
    left, right = BUMPS
    dashes = "".join(rect(x, 0, 110, 16, CREAM, 8) for x in range(0, right - left, 180))
    paint = level.front.sprite(level.art("road_line", Picture(right - left + 100, 16, dashes)), (left + right) / 2,
                               GROUND_Y + 26, name="road_line", hidden=True)
    foreman = level.friend("builder", right + 300, flip=True, greets=False)
    jobs.bumpy_road(level, left, right, do.prop(target=paint, visible=True), do.audio(name="car_g_ok"),
                    do.spine(target=foreman, play="cheer"), name="bumps")
    melon = level.art("melon", _melon(), margin=4)
    for x in (2800, 3080, 3360):
        fruit = level.stand(melon, x, body=dynamic(circle(0, 0, 36), angular_damping=5))
        fruit.on_load(do.prop(interactType="destructible"))
    level.decorate(CONE, left - 150)
    return level


def concrete():
    """A hollow in the road, gentle enough to drive through unmended."""
    level = TestDrive("test/concrete", TOWN, 2900)
    floor, middle = GROUND_Y + HOLE_DEPTH, (HOLE_LEFT + HOLE_RIGHT) / 2
    level.ground([(level.left, GROUND_Y), (HOLE_LEFT, GROUND_Y)], soil=STREET)
    corners = [Corner(HOLE_LEFT, GROUND_Y), Corner(HOLE_LEFT + HOLE_RAMP, floor), Corner(HOLE_RIGHT - HOLE_RAMP, floor),
               Corner(HOLE_RIGHT, GROUND_Y)]
    hole = level.ground(corners, soil=replace(STREET, road=None), name="hole")
    far_side = level.behind.group().lump(replace(STREET, road=None, edge=None), corners, body=None, tint=HOLLOW_TINT)
    far_side.on_load(do.add_to_layer(name="behind0"))  # behind the concrete
    level.ground([(HOLE_RIGHT, GROUND_Y), (level.right, GROUND_Y)], soil=STREET)

    slab = level.behind.mark(middle, GROUND_Y + HOLE_DEPTH / 2, (HOLE_RIGHT - HOLE_LEFT, HOLE_DEPTH), name="slab",
                             body=sensor(friction=1))
    checks = [level.behind.mark(middle + side * 260, GROUND_Y + 6, (10, 10), name=level.fresh_name("check"))
              for side in (-1, 0, 1)]
    foreman = level.friend("builder", HOLE_RIGHT + 380, flip=True, greets=False)
    hole.on_load(do.script(name="set_concrete_info", checkPoints=checks, region=slab),
                 do.event_register(event="on_concrete_complete", id="self",
                                   listener=[do.audio(name="car_g_ok"), do.spine(target=foreman, play="cheer")]))
    level.decorate(CONE, HOLE_LEFT - 90, HOLE_RIGHT + 90)
    return level


def bake(out):
    out.picture(PAVING_PATH, paving())
    for make in (roller, concrete):
        make().bake(out)
