"""Mudguards. Each is drawn round the hub of a new wheel: a dark well behind the wheel, and the guard in front."""
from kit import (CREAM, RED, SILVER, WHITE, arc, at, bolt, dark, flat, hazard_stripes, line, path, polar, polygon,
                 solid, tube)

from ..fittings import RUBBER, flame, lamp, lens, metal, vents
from ..piece import sticker, sticker_picture
from ..tabs import BAFFLE

WELL = "#282240"  # darker than a tyre, so that the wheel stands out
OPENING = "H132A132 132 0 0 0 -132 0"  # from the guard's right foot back over the wheel
ROUND_WELL = "M-140 0A140 140 0 0 1 140 0Z"
ROUND_GUARD = f"M-176 0A176 176 0 0 1 176 0{OPENING}Z"
ROUND_SHINE = arc(0, 0, 158, 205, 250)
ANGULAR_GUARD = polygon([(-196, 0), (-112, -172), (112, -172), (196, 0), (150, 0), (86, -130), (-86, -130),
                         (-150, 0)], 14)
ANGULAR_WELL = polygon([(-160, 0), (-96, -150), (96, -150), (160, 0)])


def guard(outline, paint, shine=ROUND_SHINE, inside=""):
    return solid(outline, paint, shine, 10, inside=inside, shine_width=9)


def plain(paint):
    return guard(ROUND_GUARD, paint)


def angular(paint):
    return guard(ANGULAR_GUARD, paint, "M-138 -84L-102 -155H-10")


def with_flap(paint):
    return (metal(-176, -20, 34, 116, RUBBER) + lens(-174, 50, 30, 30, RED)
            + guard(polygon([(-180, 0), (-180, -172, 60), (180, -172, 60), (180, -60), (140, -60), (140, -132, 36),
                             (-138, -132, 36), (-138, 0)], 10), paint, "M-162 -100Q-160 -152 -110 -154H0"))


def vintage(paint):
    return (guard(f"M-290 0Q-290 -24 -250 -28C-170 -40 -170 -176 0 -176A176 176 0 0 1 176 0{OPENING}Z", paint,
                  "M-140 -92Q-100 -152 -30 -159") + lamp(128, -146, 28))


def riveted(paint):
    return (guard(f"M-190 0A190 190 0 0 1 190 0{OPENING}Z", paint, "")
            + "".join(bolt(*polar(161, angle), 10) for angle in range(192, 350, 26)))


def striped(paint):
    return guard(ANGULAR_GUARD, paint, "", hazard_stripes(-112, -176, 224, 50))


def tandem(paint):
    return guard(polygon([(-316, 0), (-250, -172, 40), (250, -172, 40), (316, 0), (272, 0), (222, -130, 30), (30, -130),
                          (0, -84), (-30, -130), (-222, -130, 30), (-272, 0)], 12), paint, "M-262 -92L-236 -154H-60")


def skirt(paint):
    return (solid("M-190 20C-200 -220 200 -220 190 20Z", paint, "M-140 -56Q-116 -122 -50 -138", 18)
            + tube("M-150 -14H150M-110 -46H110", SILVER, 8, 3))


def spiked(paint):
    spike = flat(polygon([(-28, -164), (0, -226), (28, -164)], 9), CREAM, 5)
    return "".join(at(0, 0, spike, angle=angle) for angle in range(-60, 61, 30)) + plain(paint)


def fiery(paint):
    return at(-110, -108, flame(170, 116), angle=12) + plain(paint)


def winged(paint):
    wing = "M-80 -130Q-150 -230 -290 -216Q-286 -180 -246 -172Q-262 -140 -214 -130Q-224 -96 -150 -84Z"
    return (solid(wing, WHITE, foot=10) + line("M-246 -172L-180 -160M-214 -130L-166 -126", dark(WHITE, .3), 5)
            + plain(paint))


def boxed(paint):
    return (guard(f"M-210 0V-160Q-210 -180 -190 -180H190Q210 -180 210 -160V0{OPENING}Z", paint, "M-190 -110V-160H-60")
            + lens(156, -150, 36, 44) + vents(-192, -78, 2, 50, paint, 24))


def racing(paint):
    return guard(f"M-200 0L-250 -196Q-252 -210 -236 -206L-90 -172Q150 -200 250 -14Q254 0 238 0{OPENING}Z", paint,
                 "M-220 -182L-100 -154", path("M150 -130L190 -100L120 -20L90 -60Z", CREAM))


def baffle(number, drawing, left, top, right, bottom=6, well=ROUND_WELL):
    box = (right - left, bottom - top, left, top)
    return sticker(f"pasters-baffle-white-{number}", BAFFLE, box, drawing,
                   behind_wheel=sticker_picture(box, path(well, WELL)))


PIECES = [
    baffle(1, plain, -182, -182, 182),
    baffle(2, angular, -200, -178, 200, well=ANGULAR_WELL),
    baffle(3, with_flap, -186, -178, 186, 102,
           polygon([(-150, 0), (-150, -146), (150, -146), (150, -62), (130, 0)], 20)),
    baffle(4, vintage, -296, -182, 182),
    baffle(5, riveted, -196, -196, 196),
    baffle(6, striped, -200, -178, 200, well=ANGULAR_WELL),
    baffle(7, tandem, -320, -178, 320, well=polygon([(-284, 0), (-230, -146), (230, -146), (284, 0)])),
    baffle(8, skirt, -196, -166, 196, 26),
    baffle(9, spiked, -200, -228, 200),
    baffle(10, fiery, -284, -200, 182),
    baffle(11, winged, -296, -224, 182),
    baffle(12, boxed, -216, -186, 216),
    baffle(13, racing, -256, -212, 256),
]
