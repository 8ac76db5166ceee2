"""Bricks with something built in: lights, windows, engines and tools."""
from kit import (BLUE, GREEN, PURPLE, RED, SILVER, STEEL, TEAL, YELLOW, around, at, block, bolt, box_outline,
                 circle_outline, dark, disc, faces, flat, gear_outline, line, path, rect, tube)
from kit.signs import sign

from ..fittings import beacon_dome, gauge, glass, handle, lamp, light_bar, metal, recess, rider, seam, slab, studs
from ..piece import brick
from ..tabs import EQUIP


def beacon(color):
    return at(68, 74, beacon_dome(color, 88, 74)) + metal(4, 70, 128, 32)


def roof_lights():
    return at(136, 70, light_bar(252, 62)) + metal(0, 72, 272, 30)


def window(paint):
    return slab(136, 102, paint) + glass(box_outline(22, 20, 92, 58, 12), paint, glint=(88, 32))


def wide_window(paint):
    return slab(272, 102, paint) + "".join(glass(box_outline(x, 20, 106, 58, 12), paint, glint=(x + 80, 32))
                                           for x in (22, 144))


def passenger_window(paint):
    return slab(272, 204, paint) + glass(box_outline(28, 36, 216, 134, 22), paint,
                                         rider(128, 112, faces.bear(), PURPLE, .86), (218, 54))


def door(paint):
    return (slab(136, 204, paint) + seam(box_outline(16, 32, 104, 150, 14), paint)
            + glass(box_outline(30, 46, 76, 66, 12), paint, glint=(84, 60)) + handle(30, 130))


def engine(paint):
    pipes = "".join(tube(f"M{x} 40V62Q{x} 78 {x - 22} 78", SILVER, 13, 4) for x in range(72, 240, 50))
    return ("".join(metal(x, 0, 36, 40, SILVER, 7) for x in range(42, 220, 50)) + block(0, 24, 272, 78, paint) + pipes)


def fuel_tank(paint):
    straps = "".join(rect(x, 0, 16, 102, STEEL) for x in (52, 204))
    return (metal(112, 0, 48, 30, SILVER, 7) + block(0, 14, 272, 88, paint, 40, inside=straps)
            + at(136, 62, sign("drop"), .42))


def gears(paint):
    def cog(x, y, radius, teeth, color):
        return flat(gear_outline(x, y, radius, 13, teeth), color, 4) + bolt(x, y, radius * .26, STEEL)

    return (slab(272, 204, paint) + recess(22, 36, 228, 140, paint, 22) + cog(90, 108, 58, 10, SILVER)
            + cog(180, 82, 40, 7, YELLOW) + cog(208, 142, 29, 6, TEAL))


def fan(paint):
    blades = around(4, path("M0 0Q-24 -14 -10 -31Q14 -34 0 0Z", SILVER))
    return (slab(136, 102, paint) + flat(circle_outline(68, 52, 38), dark(STEEL, .5), 5) + at(68, 52, blades)
            + bolt(68, 52))


def dials(paint):
    return (slab(272, 102, paint) + gauge(58, 56, 30) + gauge(132, 56, 30, -130)
            + lamp(196, 56, 15, GREEN) + lamp(236, 56, 15, RED))


def tool_chest(paint):
    return (slab(272, 102, paint) + seam("M6 38H266", paint) + metal(40, 28, 24, 32, SILVER, 6)
            + metal(208, 28, 24, 32, SILVER, 6) + at(136, 64, sign("wrench"), .56, 45))


def turntable(paint):
    teeth = line("".join(f"M{x} 40V64" for x in range(62, 350, 22)), dark(STEEL, .6), 8)
    return (flat(box_outline(44, 24, 320, 56, 8), SILVER, 5) + teeth + studs(paint, 0, 408)
            + block(0, 0, 408, 36, paint)
            + block(20, 68, 368, 34, paint))


def exhaust(paint):
    holes = "".join(disc(x, y, 4.5, STEEL) for x in (60, 78) for y in range(92, 150, 17))
    return (tube("M68 90V44Q68 20 38 16", STEEL, 22, 5) + metal(42, 62, 52, 112, SILVER, 16) + holes
            + block(0, 164, 136, 40, paint))


def floodlights(paint):
    return (tube("M50 40V80M136 40V80M222 40V80", STEEL, 12, 4) + "".join(lamp(x, 34, 33) for x in (50, 136, 222))
            + block(0, 72, 272, 30, paint))


def battery(paint):
    cells = "".join(rect(x, 42, 30, 30, GREEN, 6) for x in (112, 148, 184))
    return slab(272, 102, paint) + recess(102, 34, 148, 46, paint) + cells + at(54, 56, sign("bolt"), .5)


def railing(paint):
    return (tube("M14 80V30Q14 10 34 10H238Q258 10 258 30V80M96 10V80M176 10V80", SILVER, 10, 4)
            + block(0, 68, 272, 34, paint))


PIECES = [
    brick("equips-light-red-2", EQUIP, 1, 1, beacon(RED)),
    brick("equips-light-police-1", EQUIP, 2, 1, roof_lights()),
    brick("blocks-equip-white-1", EQUIP, 2, 1, engine),
    brick("equips-window-white-1", EQUIP, 1, 1, window),
    brick("equips-window-white-2", EQUIP, 2, 2, passenger_window),
    brick("blocks-equip-white-2", EQUIP, 1, 2, exhaust),
    brick("blocks-equip-white-3", EQUIP, 3, 1, turntable),
    brick("blocks-equip-white-4", EQUIP, 2, 2, gears),
    brick("blocks-equip-white-5", EQUIP, 2, 1, fuel_tank),
    brick("blocks-equip-white-6", EQUIP, 1, 2, door),
    brick("equips-light-police-2", EQUIP, 1, 1, beacon(BLUE)),
    brick("blocks-equip-white-7", EQUIP, 2, 1, dials),
    brick("blocks-equip-white-8", EQUIP, 1, 1, fan),
    brick("blocks-equip-white-9", EQUIP, 2, 1, floodlights),
    brick("blocks-equip-white-10", EQUIP, 2, 1, tool_chest),
    brick("equips-window-white-5", EQUIP, 2, 1, wide_window),
    brick("blocks-equip-white-11", EQUIP, 2, 1, battery),
    brick("blocks-equip-white-12", EQUIP, 2, 1, railing),
    brick("equips-light-green-3", EQUIP, 1, 1, beacon(GREEN)),
]
