"""Bonnets, noses and whatever else goes first."""
from kit import (CREAM, INK, RED, SILVER, STEEL, WHITE, YELLOW, at, ball, block, bolt, box_outline, circle_outline,
                 clipped, dark, disc, ellipse, flat, light, line, path, pin, polygon, rect, solid, tube)

from ..fittings import grille, lamp, lens, metal, recess, seam, shell, slab, slats, studs, vents, warning_band
from ..piece import brick
from ..tabs import FRONT


def truck_bonnet(paint):
    return (studs(paint, 0, 136) + shell([(0, 0), (140, 0, 0), (250, 16, 30), (250, 204), (0, 204)], paint,
                                         "M18 18H130")
            + vents(40, 52, 5, 64, paint) + grille(218, 26, 50, 136) + lamp(190, 134, 24)
            + metal(160, 166, 112, 38, SILVER))


def car_bonnet(paint):
    return (shell("M0 13Q0 0 13 0H120Q262 4 262 70V96L250 102H13Q0 102 0 89Z", paint, "M18 18H124")
            + lamp(224, 48, 19) + metal(190, 72, 82, 30, SILVER, 14))


def racing_nose(paint):
    return (shell("M0 24Q0 10 13 10Q230 14 388 60Q406 70 388 84L13 102Q0 102 0 89Z", paint, "M20 28Q110 30 170 38",
                  path("M0 46Q200 46 408 70V80Q200 66 0 66Z", CREAM))
            + shell([(286, 78), (310, 50), (346, 70), (408, 80), (408, 102), (286, 102)], STEEL))


def smiling_nose(paint):
    eye = flat(circle_outline(170, 74, 40), WHITE, 5) + disc(182, 78, 20, INK) + disc(175, 70, 7, WHITE)
    mouth = "M130 136Q200 150 276 128V176Q170 200 130 136Z"
    grin = path(mouth, INK) + clipped(mouth,
                                      path("M120 120H280V146Q200 166 120 146Z", WHITE) + ellipse(220, 184, 40, 15, RED))
    return (studs(paint, 0, 136)
            + shell("M0 13Q0 0 13 0H140Q272 0 272 130V190Q272 204 258 204H13Q0 204 0 191Z", paint, "M18 18H120",
                    grin + ellipse(92, 128, 24, 16, "#ff8f9a")) + eye)


def flat_front(paint):
    return (studs(paint, 0, 68) + shell([(0, 0), (122, 0, 50), (122, 204), (0, 204)], paint, "M18 18H60")
            + slats(22, 56, 4, 44, paint) + lens(90, 56, 40, 48) + lens(96, 112, 32, 30, "#ffab3d")
            + metal(0, 162, 136, 42, SILVER))


def bumper(paint):
    return (studs(paint, 0, 68) + shell([(0, 0), (104, 0, 36), (116, 80), (0, 80)], paint, "M18 18H46")
            + lamp(92, 36, 20) + metal(0, 62, 136, 40) + warning_band(14, 72, 108, 20))


def blade(paint):
    return (tube("M30 70L180 90", SILVER, 13, 4) + tube("M30 70L110 81", STEEL, 26, 4)
            + tube("M30 160H190", STEEL, 24, 5)
            + block(0, 30, 56, 174, paint)
            + shell("M160 12Q160 0 174 0H240Q256 2 246 18Q190 100 262 180L256 204H174Q160 204 160 190Z", paint,
                    "M178 20V100")
            + flat(polygon([(226, 168), (252, 164), (272, 204), (216, 204)], 5), SILVER, 5)
            + pin(30, 70, 14) + pin(30, 160, 14) + pin(176, 160, 14))


def cow_catcher(paint):
    bars = "".join(f"M{34 + i * 32} 30L{40 + i * 52} 72" for i in range(4))
    return (studs(paint, 0, 136) + shell([(0, 0), (140, 0), (272, 84), (272, 102), (0, 102)], paint)
            + at(0, 3, line(bars, light(paint, .3), 15)) + line(bars, dark(paint, .5), 15))


def tractor_nose(paint):
    return (tube("M110 70V26Q110 12 94 10", STEEL, 20, 5) + metal(92, 34, 36, 36, SILVER)
            + shell([(0, 60), (396, 72, 60), (400, 204), (0, 204)], paint, "M18 78L220 84",
                    rect(0, 104, 408, 14, CREAM))
            + recess(40, 132, 220, 52, paint) + "".join(metal(x, 138, 40, 42, SILVER) for x in range(54, 240, 50))
            + grille(354, 124, 54, 76) + lamp(358, 100, 18))


def drill(paint):
    cone = polygon([(70, 14), (276, 102, 22), (70, 190)], 10)
    thread = line("".join(f"M{x} 0q36 90 -14 204" for x in (104, 148, 192, 232)), STEEL, 10)
    return (solid(cone, SILVER, "M96 46L170 77", 24, inside=thread) + block(0, 0, 84, 204, paint, 22)
            + "".join(bolt(44, y, 9) for y in (52, 102, 152)))


def shark(paint):
    mouth = "M96 122Q180 128 262 108Q230 176 150 168Q110 158 96 122Z"
    teeth = "".join(path(f"M{x} {122 - (x - 110) / 9:g}l13 32l15 -34z", WHITE) for x in range(112, 250, 30))
    return (shell("M0 13Q0 0 13 0Q190 0 270 84Q276 98 264 118Q220 204 13 204Q0 204 0 191Z", paint,
                  "M20 19Q80 19 126 33")
            + path(mouth, "#8c2740") + clipped(mouth, teeth) + line(mouth, dark(paint, .55), 5)
            + flat(circle_outline(160, 76, 22), WHITE, 4) + disc(166, 78, 11, INK) + disc(162, 73, 4, WHITE)
            + seam("M30 80q14 26 0 52M54 80q14 26 0 52", paint))


def rocket_nose(paint):
    return (shell("M0 13Q0 0 13 0Q170 4 268 92Q276 102 268 112Q170 200 13 204Q0 204 0 191Z", paint,
                  "M66 24Q116 32 152 50",
                  path("M200 0Q176 102 200 204H280V0Z", CREAM) + rect(22, 0, 24, 204, SILVER))
            + "".join(bolt(34, y, 5, STEEL) for y in range(30, 190, 36)))


def winch(paint):
    rope = line("".join(f"M{x} 24V70" for x in range(52, 92, 11)), dark(SILVER, .35), 3)
    return (block(0, 0, 44, 102, paint) + flat(box_outline(42, 22, 54, 50, 6), SILVER, 4) + rope + metal(92, 10, 20, 72)
            + block(0, 74, 112, 28, paint, 10) + tube("M112 44H122V60Q108 66 112 82Q122 96 130 80", RED, 6, 3))


def boiler(paint):
    bands = "".join(rect(x, 0, 16, 210, YELLOW) for x in (80, 210))
    return (shell([(270, 0), (356, 0), (336, 80), (290, 80)], STEEL, "M290 16H314") + ball(150, 66, 36, YELLOW)
            + solid(box_outline(330, 74, 72, 118, 40), STEEL) + block(0, 62, 356, 142, paint, 16, inside=bands)
            + lamp(384, 130, 22) + tube("M24 150H320", SILVER, 7, 3))


def sports_nose(paint):
    return (shell("M0 13Q0 0 13 0H110Q300 6 402 62Q410 70 408 88Q406 102 392 102H13Q0 102 0 89Z", paint, "M18 18H150")
            + flat("M286 36Q330 40 364 62Q310 66 286 36Z", "#fff0a0", 4)
            + "".join(at(x, 40, recess(0, 0, 12, 38, paint), angle=24) for x in (56, 84))
            + recess(340, 76, 56, 12, paint))


def sweeper(paint):
    bristles = line("".join(f"M{176 + i * 11} 130L{176 + i * 21} 200" for i in range(-4, 5)), dark(YELLOW, .25), 4)
    return (tube("M30 50H130Q176 50 176 110", STEEL, 20, 5) + slab(68, 150, paint)
            + solid(polygon([(122, 124), (230, 124), (272, 204), (80, 204)], 8), YELLOW, foot=0, inside=bristles)
            + block(112, 100, 128, 40, paint, 18) + pin(36, 54, 15))


PIECES = [
    brick("blocks-front-white-1", FRONT, 2, 2, truck_bonnet),
    brick("blocks-front-white-2", FRONT, 2, 1, car_bonnet),
    brick("blocks-front-white-3", FRONT, 2, 2, smiling_nose),
    brick("blocks-front-white-4", FRONT, 1, 1, bumper),
    brick("blocks-front-white-5", FRONT, 3, 1, racing_nose),
    brick("blocks-front-white-6", FRONT, 2, 2, blade),
    brick("blocks-front-white-7", FRONT, 3, 2, tractor_nose),
    brick("blocks-front-white-8", FRONT, 1, 2, flat_front),
    brick("blocks-front-white-9", FRONT, 2, 2, shark),
    brick("blocks-front-white-10", FRONT, 2, 2, drill),
    brick("blocks-front-white-11", FRONT, 2, 1, cow_catcher),
    brick("blocks-front-white-12", FRONT, 3, 2, boiler),
    brick("blocks-front-white-13", FRONT, 2, 2, rocket_nose),
    brick("blocks-front-white-14", FRONT, 3, 1, sports_nose),
    brick("blocks-front-white-15", FRONT, 1, 1, winch),
    brick("blocks-front-white-16", FRONT, 2, 2, sweeper),
]
