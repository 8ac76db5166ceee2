"""A way through a hill."""
from dataclasses import replace

from props.mine import LANTERN, PIT_PROP
from scenes import Corner

HEADROOM = 760
ROOF = 520
BAY = 700
SHADE = "#8a7aa8"


def tunnel(level, left, right, soil=None):
    """A shaded wall, props and lanterns under a roof. It is all scenery, so a vehicle of any height fits."""
    soil = soil or level.place.soil
    rock = replace(soil, road=None)
    bays = round((right - left) / BAY)
    xs = [left + (right - left) * index / bays for index in range(bays + 1)]
    floor = [Corner(*level.above(x, -200)) for x in (right + 160, *reversed(xs), left - 160)]
    wall = [level.above(left, HEADROOM * .5), *(Corner(*level.above(x, HEADROOM + 160)) for x in xs),
            level.above(right, HEADROOM * .5)]
    level.scenery.lump(rock, wall + floor, body=None, tint=SHADE)
    level.decorate(PIT_PROP, *xs[1:-1:2])
    for x in xs[2:-1:2]:
        level.scenery.sprite(LANTERN, *level.above(x, HEADROOM - 170))

    top = [level.above(x, HEADROOM + ROOF * (.8 + index % 2 * .2)) for index, x in enumerate(xs[1:-1])]
    ceiling = []
    for x in xs[:-1]:
        ceiling += [level.above(x + 90, HEADROOM - 10), Corner(*level.above(x + 300, HEADROOM)),
                    Corner(*level.above(x + 360, HEADROOM - 110)), Corner(*level.above(x + 420, HEADROOM))]
    roof = [level.above(left - 150, HEADROOM + 130), *top, level.above(right + 150, HEADROOM + 130),
            level.above(right - 60, HEADROOM - 10), *reversed(ceiling)]
    level.front.lump(rock, roof, body=None)
