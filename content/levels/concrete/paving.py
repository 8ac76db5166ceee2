"""A street with hollows in it, each gentle enough to drive through unmended. Poured full of concrete, a hollow is paved
over and its friend cheers."""
from dataclasses import replace

from jobs.earthworks import HOLLOW_TINT
from places.soils import STREET
from props import CONE
from scenes import GROUND_Y, Corner, do, sensor

DEPTH, RAMP = 100, 280


def _corners(left, right):
    floor = GROUND_Y + DEPTH
    return [Corner(left, GROUND_Y), Corner(left + RAMP, floor), Corner(right - RAMP, floor), Corner(right, GROUND_Y)]


def _hole(level, hole, name, left, right, friend):
    middle, corners = (left + right) / 2, _corners(left, right)
    far_side = level.behind.group().lump(replace(STREET, road=None, edge=None), corners, body=None, tint=HOLLOW_TINT)
    far_side.on_load(do.add_to_layer(name="behind0"))  # behind the concrete
    slab = level.behind.mark(middle, GROUND_Y + DEPTH / 2, (right - left, DEPTH), name=f"slab_{name}",
                             body=sensor(friction=1))
    checks = [level.behind.mark(middle + side * (right - left) * .37, GROUND_Y + 6, (10, 10),
                                name=level.fresh_name("check")) for side in (-1, 0, 1)]
    keeper = level.friend(friend, right + 380, flip=True, greets=False)
    hole.on_load(do.script(name="set_concrete_info", checkPoints=checks, region=slab),
                 do.event_register(event="on_concrete_complete", id="self",
                                   listener=[do.audio(name="car_g_ok"), do.spine(target=keeper, play="cheer")]))
    level.decorate(CONE, left - 90, right + 90)


def _street(level, left, right, trench):
    """Level with GROUND_Y, but for a trench (left, right, depth) with steep walls that lies within it."""
    points = [(left, GROUND_Y)]
    if trench and left < trench[0] < right:
        start, end, depth = trench
        points += [Corner(start, GROUND_Y), Corner(start + 2, GROUND_Y + depth), Corner(end - 2, GROUND_Y + depth),
                   Corner(end, GROUND_Y)]
    level.ground([*points, (right, GROUND_Y)], soil=STREET)


def road(level, *holes, trench=None):
    """The level's ground, level with GROUND_Y, with a hollow for each (name, left, right, friend), and a `trench`
    (left, right, depth) if one is given. Play scripts know a hollow's region as slab_`name`."""
    x, hollows = level.left, []
    for name, left, right, _ in holes:
        _street(level, x, left, trench)
        hollows.append(level.ground(_corners(left, right), soil=replace(STREET, road=None), name=f"hole_{name}"))
        x = right
    _street(level, x, level.right, trench)
    for hollow, hole in zip(hollows, holes):
        _hole(level, hollow, *hole)
