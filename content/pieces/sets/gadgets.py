"""Things to fix to a vehicle: lights, chimneys, pipes, ladders and tools."""
from kit import (BLUE, BROWN, CREAM, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, around, at, ball, block, bolt,
                 box_outline, circle_outline, disc, line, path, polygon, rect, solid, star_outline, tube)

from ..fittings import NEEDLE_AT_REST, RUBBER, beacon_dome, gauge, ladder, light_bar, metal
from ..piece import sticker
from ..tabs import MIX

# Shared with the skeletons that move these stickers.
PROPELLER_BOX, VALVE_PIPE_BOX, GAUGE_PIPE_BOX = (200, 200), (272, 120), (228, 148)
VALVE_AT = (0, -14)
HANDWHEEL = line(circle_outline(0, 0, 30) + "M-30 0H30M0 -30V30", RED, 10) + bolt(0, 0, 9)
GAUGE = (0, -20, 42)  # x, y, radius


def beacon(color):
    return at(0, 26, beacon_dome(color, 80, 76)) + metal(-52, 22, 104, 28)


def roof_lights():
    return at(0, 16, light_bar(220, 56)) + metal(-118, 18, 236, 24)


def propeller():
    blade = solid("M0 0Q-44 -60 -20 -100Q0 -118 20 -100Q36 -60 0 0Z", RED, foot=0, edge=5,
                  inside=rect(-50, -88, 100, 14, WHITE))
    return around(4, blade, 45) + ball(0, 0, 24, YELLOW, 5)


# The app lets smoke out at a fixed place for each of these four, so their mouths must stay where they are.
def bent_exhaust():
    """Smoke leaves at (-80, -133)."""
    return (tube("M50 110V20Q50 -16 20 -40L-30 -78Q-50 -94 -62 -112", SILVER, 32, 5) + metal(18, 10, 64, 96, STEEL, 18)
            + at(-62, -112, metal(-28, -12, 56, 24), angle=-35))


def funnel():
    """Smoke leaves at (0, -70)."""
    return (solid(polygon([(-46, -50), (46, -50), (28, 56), (-28, 56)], 6), RED, "M-26 -22L-18 30", 0, 5,
                  rect(-50, -10, 100, 18, CREAM)) + metal(-54, -68, 108, 26) + metal(-44, 46, 88, 24, YELLOW))


def tall_stack(color, muffler):
    """Smoke leaves at about (-14, -340)."""
    return (tube("M22 280V-230Q22 -262 4 -296", color, 34, 5) + muffler + metal(-14, 262, 72, 30)
            + at(4, -296, metal(-27, -10, 54, 20), angle=-30))


def perforated_muffler():
    return (metal(-16, -90, 76, 290, SILVER, 26)
            + "".join(disc(x, y, 6, STEEL) for x in (8, 36) for y in range(-44, 170, 30)))


def banded_muffler():
    return block(-20, -30, 84, 220, ORANGE, 36, 5, "".join(rect(-20, y, 84, 20, CREAM) for y in (20, 120)))


def capped_chimney():
    return (metal(-22, -50, 44, 136, SILVER) + metal(-32, 20, 64, 20)
            + solid(polygon([(0, -90), (56, -40), (-56, -40)], 10), STEEL, "M-22 -56L-4 -72", 8, 5, shine_width=6))


def brick_chimney():
    joints = line("M-40 -20H40M-40 12H40M-40 44H40M0 -50V-20M-18 -20V12M20 -20V12M0 12V44M-18 44V80M20 44V80", CREAM, 4)
    return (solid(box_outline(-38, -56, 76, 132, 6), "#d9654a", foot=0, edge=5, inside=joints)
            + metal(-50, -76, 100, 28, CREAM))


def organ_pipes():
    return ("".join(tube(f"M{x} 60V{top + 30}Q{x} {top + 6} {x - 20} {top}", SILVER, 20, 4)
                    for x, top in ((-34, -20), (6, -46), (46, -72))) + metal(-58, 40, 128, 40))


def valve_pipe(handwheel=HANDWHEEL):
    return (tube("M-104 40V16Q-104 -8 -80 -8H80Q104 -8 104 16V40", BLUE, 28, 5) + metal(-130, 34, 52, 20, SILVER)
            + metal(78, 34, 52, 20, SILVER) + at(*VALVE_AT, handwheel))


def gauge_pipe(needle=NEEDLE_AT_REST):
    return (tube("M-90 44H-30Q0 44 0 14Q0 -16 30 -16H90", ORANGE, 26, 5) + metal(-108, 20, 20, 48, SILVER)
            + metal(88, -40, 20, 48, SILVER) + gauge(*GAUGE, needle))


def lifebuoy():
    outline = circle_outline(0, 0, 72) + circle_outline(0, 0, 34)
    return solid(outline, RED, foot=8, edge=5, inside=around(4, path("M0 0L-28 -80H28Z", WHITE), 45))


def horn():
    return (metal(-24, 6, 30, 44) + ball(-70, 0, 28, RED, 5)
            + solid("M-48 -10Q36 -10 78 -46V46Q36 10 -48 10Z", YELLOW, "M20 -8Q44 -14 60 -22", 6, 5, shine_width=6)
            + metal(74, -50, 20, 100, YELLOW))


def spotlight():
    return (metal(-12, 20, 24, 40) + metal(-34, 48, 68, 18)
            + solid("M24 -52Q-56 -46 -56 -10Q-56 26 24 32Z", STEEL, edge=5)
            + solid("M28 -48Q70 -10 28 28Z", "#fff0a0", foot=0, edge=5) + metal(16, -58, 18, 96, SILVER))


def traffic_cone():
    return (solid(polygon([(-12, -68), (12, -68), (46, 54), (-46, 54)], 9), ORANGE, foot=0, edge=5,
                  inside=rect(-50, -22, 100, 32, CREAM)) + metal(-60, 48, 120, 20, ORANGE))


def extinguisher():
    return (tube("M4 -56Q50 -62 46 10", RUBBER, 7, 3) + metal(-22, -66, 24, 30, SILVER, 5)
            + line("M-44 -74L-6 -62", STEEL, 10)
            + block(-40, -42, 62, 118, RED, 24, 5, rect(-40, 2, 62, 36, CREAM)) + metal(35, 4, 22, 30, RUBBER, 6))


def shovel():
    return (tube("M-92 0H50", BROWN, 13, 4) + tube("M-90 0L-122 -20V20Z", RED, 8, 4)
            + solid("M44 -36H92Q130 -24 134 0Q130 24 92 36H44Z", SILVER, "M60 -22H92", 10, 5, shine_width=7))


def pennant():
    return (solid("M-58 -92Q-10 -104 20 -78Q44 -60 74 -62Q40 -22 -6 -24Q-36 -26 -58 -12Z", RED, foot=8, edge=5)
            + path(star_outline(-16, -58, 21, rounding=3), CREAM) + tube("M-60 -92V98", SILVER, 9, 4)
            + ball(-60, -98, 12, YELLOW, 4))


def steps(color, length, hooked=False):
    hooks = tube(f"M-34 {14 - length / 2}q0 -30 -20 -16M34 {14 - length / 2}q0 -30 -20 -16", color, 9,
                 4) if hooked else ""
    return hooks + at(42, -length / 2 + 10, ladder(length - 10, 84, color), angle=90)


def gadget(name, box, drawing):
    return sticker(f"pasters-{name}", MIX, box, drawing)


PIECES = [
    gadget("car-light-orange", (116, 112), beacon(ORANGE)),
    gadget("car-light-1", (248, 96), roof_lights()),
    gadget("cons-chinmeny-2", (120, 152), funnel()),
    gadget("new-pasters-82", PROPELLER_BOX, propeller()),
    gadget("cons-chinmeny-1", (196, 280), bent_exhaust()),
    gadget("paster-nil-22", (204, 112), horn()),
    gadget("stair-yellow-1", (96, 244), steps(YELLOW, 230)),
    gadget("mix-nil-cone", (132, 148), traffic_cone()),
    gadget("car-light-red", (116, 112), beacon(RED)),
    gadget("paster-nil-28", (124, 144), spotlight()),
    gadget("mix-nil-flag", (160, 232), pennant()),
    gadget("mix-spine-guang2", VALVE_PIPE_BOX, valve_pipe()),
    gadget("mix-nil-extinguisher", (128, 168), extinguisher()),
    gadget("new-pasters-80", (156, 156), lifebuoy()),
    gadget("mix-nil-shovel", (280, 84), shovel()),
    gadget("car-light-blue", (116, 112), beacon(BLUE)),
    gadget("new-yanchong-1", (120, 184), capped_chimney()),
    gadget("stair-red-1", (132, 360), steps(RED, 320, hooked=True)),
    gadget("mix-spine-guang3", GAUGE_PIPE_BOX, gauge_pipe()),
    gadget("new-yanchong-2", (112, 164), brick_chimney()),
    gadget("stair-gray-1", (316, 108), at(0, 0, steps(SILVER, 300), angle=-90)),
    gadget("new-yanchong-3", (152, 180), organ_pipes()),
    gadget("stair-black-1", (132, 176), steps(RUBBER, 144, hooked=True)),
    gadget("truck-deco-3", (132, 644), tall_stack(SILVER, perforated_muffler())),
    gadget("cons-chinmeny-3", (140, 644), tall_stack(STEEL, banded_muffler())),
]
