"""Large stickers in the vehicle's colour. The editor builds them from the layers that skeletons/stickers bakes."""
from kit import (BLUE, GREEN, RED, SILVER, STEEL, YELLOW, at, ball, block, bolt, box_outline, flat, pin, polygon,
                 rect, solid, tube)

from ..fittings import RUBBER, gauge, metal
from ..piece import sticker
from ..tabs import LARGE


def control_desk(paint):
    levers = "".join(tube(f"M{x} -10L{x + lean} -104", SILVER, 10, 4) + ball(x + lean, -112, 21, color, 5)
                     for x, lean, color in ((-104, -22, RED), (-52, 4, YELLOW), (0, 26, GREEN)))
    desk = polygon([(-146, -22), (52, -22), (74, -96), (146, -96), (146, 116), (-146, 116)], 16)
    lamps = "".join(flat(box_outline(x, 62, 34, 26, 8), color, 4)
                    for x, color in ((20, RED), (62, YELLOW), (104, GREEN)))
    screen = flat(box_outline(-122, 16, 116, 72, 14), RUBBER, 5) + "".join(
        rect(-108 + i * 23, 76 - height, 16, height, GREEN, 4) for i, height in enumerate((18, 34, 26, 48)))
    return (levers + solid(desk, paint, "M-122 -4H-10", 16) + screen + at(-8, 0, lamps) + gauge(102, -44, 28)
            + gauge(62, 22, 24) + metal(-154, 108, 308, 26))


def water_cannon(paint):
    nozzle = flat(polygon([(112, -24), (176, -15), (176, 15), (112, 24)], 5), SILVER, 5) + metal(168, -22, 24, 44,
                                                                                                 YELLOW)
    barrel = nozzle + block(-74, -34, 196, 68, paint, 26, inside=rect(70, -40, 16, 80, SILVER))
    foot = polygon([(-122, 112), (-92, -10, 44), (-12, -10, 44), (18, 112)], 10)
    return (tube("M-110 -10Q-170 30 -146 108", BLUE, 18, 5) + at(-52, -16, barrel, angle=-22)
            + solid(foot, paint, "M-84 40L-94 84", 14) + pin(-52, 16, 22) + metal(-168, 104, 216, 28, STEEL)
            + bolt(-80, 80) + bolt(-24, 80))


PIECES = [
    sticker("pasters-controller-white-desk", LARGE, (320, 280), control_desk),
    sticker("pasters-controller-white-cannon", LARGE, (320, 256, -176, -116), water_cannon),
]
