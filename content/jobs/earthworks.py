"""Ground to dig and ground to flatten."""
import math
from dataclasses import replace

from scenes import Corner, do, sensor, terrain

HOLLOW_TINT = "#8f8288"
BUMP_WIDTH = 260
BUMP_FOOTING = 700
"""Hidden in the ground. The deeper a terrain is, the flatter it is pressed."""


def diggable(level, soil_terrain):
    """Lets drills and buckets dig a `heap`, a `lump` or solid `ground`."""
    return soil_terrain.on_load(do.destructible_terrain(color=level.place.mud))


def mound(level, x, width=900, height=400, **options):
    """A heap to dig away. From about two thirds as high as it is wide, nothing drives over it."""
    return diggable(level, level.heap(x, width, height, **options))


def soft_ground(level, left, right, y, depth=400, *, ramp=2.75, soil=None, name=None, holes=()):
    """A bed of loose soil, level with the road at y, in a basin that stays. Leave a gap in the ground for it.

    The basin's sides run `ramp` units along for each unit down, so a vehicle gets out of whatever has been dug.
    """
    run = min(depth * ramp, (right - left) / 2 - 1)
    corners = [Corner(left, y), Corner(left + run, y + depth), Corner(right - run, y + depth), Corner(right, y)]
    soil = soil or level.place.loose
    level.scenery.lump(replace(soil, edge=None), corners, body=None, tint=HOLLOW_TINT)
    level.ground(corners, soil=replace(level.place.soil, road=None))
    return diggable(level, level.behind.lump(soil, corners, name=name, holes=holes))


def bumpy_road(level, left, right, *on_flat, height=70, soil=None, name=None):
    """Bumps on level ground that a roller presses flat from left to right. Then `on_flat` runs."""
    y, count = level.y(left), max(1, round((right - left) / BUMP_WIDTH))
    rises = [height * (.3 if i % 2 == 0 else .85 + .15 * math.cos(i)) for i in range(1, 2 * count)]
    crest = [(left + (right - left) * (i + 1) / (2 * count), y - rise) for i, rise in enumerate(rises)]
    soil = replace(soil or level.place.loose, edge=None)  # an edge would not be pressed down with the rest
    bumps = level.behind.add(terrain.ground(name or level.fresh_name("bumps"), soil,
                                            [(left, y), *crest, (right, y)], y + BUMP_FOOTING))
    agent = level.behind.mark((left + right) / 2, y - height / 2, (right - left + 200, height), body=sensor(),
                              name=f"{bumps.name}_agent")
    return bumps.on_load(do.compressed_terrian(agent=agent, amplitude=height - 6, step=120),
                         on_flat and do.event_register(event="compressed_complete", id="self", once=True,
                                                       listener=on_flat))
