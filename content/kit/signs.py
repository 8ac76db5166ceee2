"""The signs on buttons, each in one colour inside a box of about 110 units round the origin."""
from .colors import WHITE
from .outlines import arc, box_outline, circle_outline, gear_outline, polygon, star_outline
from .svg import around, at, disc, group, line, mirrored, path, rect

PAINT = "currentColor"


def _fill(outline):
    return path(outline, PAINT, fill_rule="evenodd")


def _line(outline, width=18):
    return line(outline, PAINT, width)


def _turned(body, angle):
    return at(0, 0, body, angle=angle)


_PLAY = _fill(polygon([(-36, -58), (62, 0), (-36, 58)], 18))
_ARROW = _fill(polygon([(-52, -19), (-2, -19, 2), (-2, -56), (60, 0), (-2, 56), (-2, 19, 2), (-52, 19)], 11))
_CHEVRON = _line("M-16 -40L24 0L-16 40", 24)
_TURN = _line(arc(0, 2, 39, 20, 300)) + at(27, -27, _fill(polygon([(-12, -30), (30, 0), (-12, 30)], 7)), angle=38)
_REDO = _line("M20 -18H-12C-56 -18 -56 42 -12 42H14") + _fill(polygon([(14, -54), (60, -18), (14, 18)], 8))
_SPEAKER = _fill(polygon([(-54, -20), (-30, -20, 2), (6, -52), (6, 52), (-30, 20, 2), (-54, 20)], 9))
_TRAY = _line("M-46 24V46H46V24", 15)
_LENS = _line(circle_outline(-10, -10, 36), 13) + _line("M20 20L46 46", 20)
_PLUS = _line("M-40 0H40M0 -40V40", 24)
_MINUS = _line("M-40 0H40", 24)

SIGNS = {
    "play": _PLAY,
    "pause": rect(-38, -44, 28, 88, PAINT, 11) + rect(10, -44, 28, 88, PAINT, 11),
    "stop": rect(-40, -40, 80, 80, PAINT, 16),
    "right": _ARROW,
    "left": mirrored(_ARROW),
    "up": _turned(_ARROW, -90),
    "down": _turned(_ARROW, 90),
    "next": _CHEVRON,
    "previous": mirrored(_CHEVRON),
    "skip": at(-10, 0, _PLAY, .82) + rect(32, -42, 18, 84, PAINT, 8),
    "home": _fill(polygon([(0, -58), (64, 2), (41, 2, 2), (41, 46), (13, 46, 3), (13, 12), (-13, 12), (-13, 46, 3),
                           (-41, 46), (-41, 2, 2), (-64, 2)], 10)),
    "check": _line("M-40 4L-12 32L42 -30", 24),
    "close": _turned(_PLUS, 45),
    "plus": _PLUS,
    "minus": _MINUS,
    "turn_right": _TURN,
    "turn_left": mirrored(_TURN),
    "replay": mirrored(_TURN),
    "redo": _REDO,
    "undo": mirrored(_REDO),
    "flip": (_fill(polygon([(-14, -46), (-14, 42), (-62, 42)], 9)) + _line("M0 -50V50", 7)
             + _line(polygon([(19, -30), (19, 37), (54, 37)], 3), 9)),
    "trash": (_fill(polygon([(-38, -20), (38, -20), (31, 54), (-31, 54)], 10) + box_outline(-19, -6, 10, 44, 5)
                    + box_outline(9, -6, 10, 44, 5)) + _line("M-42 -35H42", 14) + _line("M-13 -38V-51H13V-38", 10)),
    "gear": _fill(gear_outline(0, 0, 56, 16, 8, 5) + circle_outline(0, 0, 18)),
    "sound": _SPEAKER + _line(arc(6, 0, 24, -42, 42) + arc(6, 0, 46, -46, 46), 11),
    "mute": _SPEAKER + _line("M24 -16L54 16M54 -16L24 16", 12),
    "music": (disc(-32, 34, 19, PAINT) + disc(26, 24, 19, PAINT) + _line("M-19 32V-36L39 -47V22", 12)
              + _line("M-17 -27L37 -38", 18)),
    "star": _fill(star_outline(0, 4, 64, .52, rounding=9)),
    "heart": _fill("M0 50C-84 -4 -40 -72 0 -26C40 -72 84 -4 0 50Z"),
    "lock": (_fill(box_outline(-42, -12, 84, 64, 14) + box_outline(-8, 6, 16, 28, 8))
             + _line("M-24 -10V-24C-24 -56 24 -56 24 -24V-10", 14)),
    "upload": at(0, -14, _ARROW, .72, -90) + _TRAY,
    "download": at(0, -16, _ARROW, .72, 90) + _TRAY,
    "camera": (_fill(polygon([(-56, -30), (-26, -30, 3), (-18, -46), (18, -46), (26, -30, 3), (56, -30), (56, 44),
                              (-56, 44)], 12) + circle_outline(0, 6, 26)) + disc(0, 6, 15, PAINT)),
    "pencil": _turned(_fill(polygon([(-17, -32), (17, -32), (17, 34), (0, 66), (-17, 34)], 5))
                      + rect(-17, -62, 34, 23, PAINT, 8), 45),
    "wrench": _turned(_fill("M-12 -62A34 34 0 0 0 -13 2V52A13 13 0 0 0 13 52V2A34 34 0 0 0 12 -62V-34Q0 -24 -12 -34Z"),
                      45),
    "grid": around(4, rect(6, 6, 40, 40, PAINT, 11)),
    "menu": _line("M-38 -32H38M-38 0H38M-38 32H38"),
    "zoom_in": _LENS + at(-10, -10, _PLUS, .4),
    "zoom_out": _LENS + at(-10, -10, _MINUS, .4),
    "brick": rect(-54, -20, 108, 62, PAINT, 11) + rect(-40, -40, 30, 30, PAINT, 7) + rect(10, -40, 30, 30, PAINT, 7),
    "truck": (_fill(polygon([(-58, -36), (4, -36), (4, 16), (-58, 16)], 7))
              + _fill(polygon([(10, -24), (42, -24), (60, -2), (60, 16), (10, 16)], 7)
                      + polygon([(21, -15), (37, -15), (47, -2), (21, -2)], 2))
              + _line(circle_outline(-32, 34, 10) + circle_outline(34, 34, 10), 10)),
    "flag": _line("M-36 -48V52", 13) + _fill("M-36 -46Q-12 -60 8 -46T52 -46V8Q30 22 8 8T-36 8Z"),
    "horn": (_fill("M-40 -10Q14 -10 44 -44Q56 -48 56 -34V34Q56 48 44 44Q14 10 -40 10Z") + disc(-40, 0, 21, PAINT)),
    "globe": _line(circle_outline(0, 0, 48) + "M0 -48Q-44 0 0 48Q44 0 0 -48M-44 -16H44M-44 16H44", 9),
    "people": (disc(-20, -30, 21, PAINT) + _fill("M-56 48V30C-56 -14 16 -14 16 30V48Z") + disc(36, -4, 15, PAINT)
               + _fill("M23 48V18Q60 8 60 48Z")),
    "question": _line("M-26 -24C-24 -60 34 -56 26 -20C22 -4 0 -4 0 16", 19) + disc(0, 47, 12, PAINT),
    "info": _line("M0 -6V44", 24) + disc(0, -42, 15, PAINT),
    "bolt": _fill(polygon([(18, -62), (-42, 12), (-6, 12, 2), (-18, 62), (42, -14), (6, -14, 2)], 6)),
    "drop": _fill("M0 -56C20 -24 40 -6 40 16A40 38 0 0 1 -40 16C-40 -6 -20 -24 0 -56Z"),
}


def sign(name, color=WHITE):
    return group(SIGNS[name], color=color)
