"""Plain bricks, slopes and curves. Ids 1 to 9, 25, 27 and 29 are boxes: the app hit-tests those by their bounds."""
from kit import circle_outline, dark, light, path

from ..fittings import shell, slab, studs, warning_band
from ..piece import UNIT_HEIGHT, UNIT_WIDTH, brick
from ..tabs import NORMAL


def box(number, columns, rows, decorate=lambda paint: ""):
    return brick(f"blocks-block-white-{number}", NORMAL, columns, rows,
                 lambda paint: slab(columns * UNIT_WIDTH, rows * UNIT_HEIGHT, paint) + decorate(paint))


def shaped(number, columns, rows, outline, shine, studded=(0, 0)):
    return brick(f"blocks-block-white-{number}", NORMAL, columns, rows,
                 lambda paint: studs(paint, *studded) + shell(outline, paint, shine))


def beam_holes(paint):
    return "".join(path(circle_outline(x, 55, 20), light(paint, .35))
                   + path(circle_outline(x, 52, 18), dark(paint, .55))
                   for x in range(68, 544, 68))


PIECES = [
    box(1, 1, 1),
    box(2, 2, 1),
    box(3, 3, 1),
    box(4, 4, 1),
    box(6, 1, 2),
    box(7, 2, 2),
    shaped(10, 1, 1, [(0, 0), (68, 0), (136, 76), (136, 102), (0, 102)], "M18 18H52", (0, 68)),
    shaped(11, 1, 1, [(68, 0), (136, 0), (136, 102), (0, 102), (0, 76)], "M30 68L74 19H100", (68, 136)),
    shaped(12, 2, 1, [(0, 0), (72, 0), (272, 76), (272, 102), (0, 102)], "M18 18H66L140 46", (0, 68)),
    shaped(13, 2, 1, [(200, 0), (272, 0), (272, 102), (0, 102), (0, 76)], "M110 53L204 18H236", (204, 272)),
    shaped(14, 1, 1, [(0, 0), (136, 0), (136, 28), (68, 102), (0, 102)], "M18 18H84", (0, 136)),
    shaped(15, 1, 1, [(0, 0), (136, 0), (136, 102), (68, 102), (0, 28)], "M20 18H84", (0, 136)),
    shaped(16, 1, 1, "M136 90Q136 0 26 0H13Q0 0 0 13V89Q0 102 13 102H123Q136 102 136 90Z", "M18 18Q50 17 68 26"),
    shaped(17, 1, 1, "M0 90Q0 0 110 0H123Q136 0 136 13V89Q136 102 123 102H13Q0 102 0 90Z", "M25 60Q40 24 88 19"),
    shaped(18, 2, 2, "M0 13Q0 0 13 0H68Q272 0 272 191Q272 204 259 204H13Q0 204 0 191Z", "M18 18H76Q120 19 152 32",
           (0, 68)),
    shaped(19, 2, 2, "M272 13Q272 0 259 0H204Q0 0 0 191Q0 204 13 204H259Q272 204 272 191Z", "M32 120Q60 36 160 21",
           (204, 272)),
    shaped(20, 2, 1, "M0 90C14 -30 258 -30 272 90Q272 102 259 102H13Q0 102 0 90Z", "M38 58Q66 24 120 19"),
    shaped(21, 2, 1, [(136, -4, 26), (272, 80), (272, 102), (0, 102), (0, 80)], "M62 63L128 23"),
    shaped(22, 3, 1, "M0 13Q0 0 13 0H395Q408 0 408 13V89Q408 102 395 102H330C280 22 128 22 78 102H13Q0 102 0 89Z",
           "M18 18H240", (0, 408)),
    box(27, 3, 1, lambda paint: warning_band(22, 36, 364, 40)),
    box(25, 4, 1, beam_holes),
    box(8, 3, 2),
    box(5, 6, 1),
]
