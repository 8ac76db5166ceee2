"""Tails, counterweights and whatever else goes last."""
from kit import (CREAM, ORANGE, RED, SILVER, STEEL, TEAL, YELLOW, at, ball, block, bolt, circle_outline, dark, disc,
                 faces, flat, line, path, pin, polygon, rect, solid, star_outline, tube)

from ..fittings import (RUBBER, chevrons, flame, glass, ladder, lens, metal, recess, rider, seam, shell, slats, studs,
                        warning_band)
from ..piece import brick
from ..tabs import BACK


def counterweight(paint):
    return (studs(paint, 68, 272)
            + shell([(0, 0, 80), (272, 0), (272, 204), (0, 204, 50)], paint, "M22 66Q28 24 70 18H150")
            + slats(110, 50, 3, 130, paint) + warning_band(34, 130, 216, 42) + lens(8, 78, 30, 40, RED))


def tail_light(paint):
    return (studs(paint, 68, 136) + shell([(12, 0, 40), (136, 0), (136, 102), (12, 102)], paint, "M62 18H100")
            + lens(6, 26, 34, 40, RED) + metal(0, 72, 84, 30, SILVER, 14))


def spoiler(paint):
    return (shell([(60, 40), (110, 40), (160, 130), (104, 130)], STEEL)
            + shell([(0, 0), (190, 22), (190, 62), (14, 62)], paint, "M22 20L104 29")
            + metal(6, 150, 60, 30, SILVER)
            + shell([(36, 124, 30), (272, 102), (272, 204), (60, 204)], paint, "M64 138L170 128",
                    rect(0, 152, 272, 18, CREAM)))


def boot(paint):
    return (shell("M272 13Q272 0 259 0H110Q10 4 10 66V102H259Q272 102 272 89Z", paint, "M64 26Q90 18 170 18")
            + lens(12, 36, 34, 30, RED) + seam(circle_outline(206, 52, 15), paint) + metal(0, 72, 84, 30, SILVER, 14))


def bus_rear(paint):
    return (studs(paint, 68, 272)
            + shell([(6, 0, 90), (272, 0), (272, 306), (6, 306)], paint, "M30 60Q40 22 86 18H170",
                    rect(0, 212, 272, 22, CREAM))
            + glass([(50, 44, 50), (248, 44), (248, 194), (42, 194)], paint, rider(146, 128, faces.frog(), ORANGE, .86))
            + lens(2, 214, 32, 46, RED) + slats(130, 246, 2, 110, paint, 18) + metal(0, 272, 104, 34))


def booster(paint):
    return (at(124, 51, flame(122, 94)) + shell([(108, 6), (164, 26), (164, 76), (108, 96)], STEEL, "M122 26l18 6")
            + studs(paint, 204, 272) + block(152, 0, 120, 102, paint, 22, inside=rect(176, 0, 16, 102, CREAM)))


def spare_wheel(paint):
    tread = line("".join(f"M4 {y}h22m16 10h24" for y in range(40, 156, 24)), dark(RUBBER, .9), 7)
    return (studs(paint, 68, 136) + block(68, 0, 68, 204, paint) + block(0, 14, 72, 160, RUBBER, 28, inside=tread)
            + lens(88, 130, 30, 44, RED))


def tow_hitch(paint):
    return (tube("M90 80H28V56", STEEL, 16, 5) + ball(28, 40, 21, SILVER, 5) + studs(paint, 68, 136)
            + block(68, 0, 68, 102, paint) + bolt(102, 46) + bolt(102, 72))


def pickup_bed(paint):
    return (shell([(8, 10), (408, 10), (408, 102), (8, 102)], paint)
            + "".join(recess(x, 44, 92, 26, paint) for x in (66, 180, 294)) + metal(0, 0, 408, 24, SILVER)
            + lens(2, 36, 30, 42, RED))


def hopper(paint):
    bag = ball(92, 200, 36, TEAL, 5) + flat("M92 168l-16 -20h32z", TEAL, 4)
    return (studs(paint, 136, 272)
            + shell([(130, 0, 40), (272, 0), (272, 306), (40, 306), (0, 230), (0, 170, 30)], paint,
                    "M60 122L136 22H190")
            + path(polygon([(26, 170), (84, 130), (150, 130), (150, 232), (26, 232)], 14), dark(paint, .65)) + bag
            + chevrons(18, 224, 150, 38) + tube("M226 50L206 230", SILVER, 12, 4)
            + tube("M226 50L215 150", STEEL, 24, 4)
            + pin(226, 50, 15) + pin(206, 230, 15))


def tail_fin(paint):
    return (shell([(0, 0, 24), (84, 0, 24), (220, 140), (60, 140)], paint, "M28 18H70")
            + flat(star_outline(96, 76, 30, rounding=4), CREAM, 4)
            + shell("M272 134Q272 122 259 122H40Q0 124 8 150Q90 204 259 204Q272 204 272 191Z", paint, "M40 139H170"))


def rear_steps(paint):
    return (studs(paint, 68, 136) + block(52, 0, 84, 204, paint) + chevrons(72, 40, 48, 110)
            + at(60, 0, ladder(186, 56), angle=90) + metal(0, 174, 110, 30))


def clockwork(paint):
    bow = circle_outline(52, 54, 50) + circle_outline(52, 54, 22)
    return (metal(60, 86, 150, 32, YELLOW) + solid(bow, YELLOW, "M20 40Q26 20 46 17", 8, shine_width=7)
            + at(0, 96, solid(bow, YELLOW, "", 8)) + ball(62, 102, 24, YELLOW) + metal(170, 66, 50, 72, SILVER)
            + studs(paint, 204, 272) + block(204, 0, 68, 204, paint))


def outrigger(paint):
    return (tube("M42 90V180", SILVER, 18, 5) + flat(polygon([(22, 174), (62, 174), (86, 204), (0, 204)], 7), STEEL, 5)
            + studs(paint, 68, 136) + block(40, 0, 96, 102, paint) + block(12, 0, 60, 130, paint)
            + warning_band(24, 40, 36, 70))


def tow_crane(paint):
    hook = tube("M34 110V128Q8 136 14 160Q34 182 54 156", STEEL, 10, 4)
    return (line("M34 30V112", RUBBER, 8) + hook + ball(34, 104, 15, RED, 4) + tube("M150 180L130 90", SILVER, 13, 4)
            + shell([(18, 16), (44, 2), (262, 140), (214, 182)], paint, "M70 40L170 104") + pin(34, 26, 22)
            + block(110, 156, 162, 48, paint) + pin(230, 160, 17))


def dragon_tail(paint):
    spikes = "".join(at(x, y, flat(polygon([(-26, 14), (0, -36), (26, 14)], 9), CREAM, 5), angle=angle)
                     for x, y, angle in ((226, 62, -10), (160, 76, -4), (96, 72, 22)))
    spots = "".join(disc(x, y, r, dark(paint, .22)) for x, y, r in ((228, 118, 16), (178, 134, 11), (130, 114, 9)))
    tail = "M272 68Q272 54 258 56C170 76 80 104 24 8Q10 -6 4 14C0 140 130 204 259 204Q272 204 272 191Z"
    return spikes + shell(tail, paint, "M26 52Q36 86 60 104", spots)


PIECES = [
    brick("blocks-back-white-1", BACK, 2, 2, counterweight),
    brick("blocks-back-white-2", BACK, 1, 1, tail_light),
    brick("blocks-back-white-3", BACK, 2, 2, spoiler),
    brick("blocks-back-white-4", BACK, 2, 1, booster),
    brick("blocks-back-white-5", BACK, 2, 3, bus_rear),
    brick("blocks-back-white-6", BACK, 2, 1, boot),
    brick("blocks-back-white-7", BACK, 1, 2, rear_steps),
    brick("blocks-back-white-8", BACK, 2, 2, tow_crane),
    brick("blocks-back-white-9", BACK, 2, 2, clockwork),
    brick("blocks-back-white-10", BACK, 1, 2, spare_wheel),
    brick("blocks-back-white-11", BACK, 2, 3, hopper),
    brick("blocks-back-white-12", BACK, 3, 1, pickup_bed),
    brick("blocks-back-white-13", BACK, 2, 2, tail_fin),
    brick("blocks-back-white-14", BACK, 1, 2, outrigger),
    brick("blocks-back-white-15", BACK, 1, 1, tow_hitch),
    brick("blocks-back-white-16", BACK, 2, 2, dragon_tail),
]
