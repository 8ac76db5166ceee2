"""Badges and signs, each cut out with a white rim like a real sticker."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, arc, at, ball,
                 box_outline, circle_outline, dark, disc, ellipse, faces, flat, gear_outline, line, path, polygon, rect,
                 solid, star_outline)
from kit.lettering import lettering
from kit.signs import sign

from ..fittings import flame
from ..piece import sticker
from ..tabs import LOGO

SIZE = 172
ROUND = circle_outline(0, 0, 66)
TILE = box_outline(-62, -62, 124, 124, 26)
SHIELD = "M0 -66Q28 -50 58 -52Q66 36 0 68Q-66 36 -58 -52Q-28 -50 0 -66Z"
TRIANGLE = polygon([(0, -76), (76, 58), (-76, 58)], 22)
HEART = "M0 62C-112 -8 -54 -96 0 -38C54 -96 112 -8 0 62Z"


def badge(name, outline, color, emblem="", inside=""):
    rim = line(outline, dark(WHITE, .25), 24) + line(outline, WHITE, 19)
    return sticker(f"pasters-logo-nil-{name}", LOGO, (SIZE, SIZE),
                   rim + solid(outline, color, foot=9, edge=4, inside=inside) + emblem)


def digging_sign():
    return (disc(4, -22, 9, INK) + line("M-2 -8L-16 14L-28 42M-16 14L-2 26V42M-2 -6L10 14M-16 0L24 26", INK, 8)
            + path("M12 46Q32 8 52 46Z", INK))


def chequers():
    return "".join(rect(x * 31 - 62, y * 31 - 62, 31, 31, INK) for x in range(4) for y in range(4) if (x + y) % 2)


def rainbow():
    bows = "".join(line(arc(0, 34, 62 - i * 12, 180, 360), color, 12.5)
                   for i, color in enumerate((RED, YELLOW, GREEN, PURPLE)))
    return bows + faces.both_sides(disc(50, 40, 22, WHITE) + disc(26, 46, 17, WHITE))


def paw():
    toes = "".join(at(0, 14, ellipse(0, -42, 10, 14, CREAM), angle=angle) for angle in (-52, -18, 18, 52))
    return toes + path("M0 -6Q16 -6 28 18Q32 40 0 34Q-32 40 -28 18Q-16 -6 0 -6Z", CREAM)


def rocket():
    fins = flat(polygon([(-4, 0), (-38, -32), (-30, 0), (-38, 32)], 5), RED, 3)
    return at(4, -4, at(-28, 0, flame(32, 30)) + fins + flat("M-30 -14Q16 -32 50 0Q16 32 -30 14Z", WHITE, 3)
              + flat(circle_outline(12, 0, 9), BLUE, 3), angle=-45)


PIECES = [
    badge("star", star_outline(0, 6, 78, .56, rounding=12), YELLOW, at(0, 0, faces.face("grin"), .8)),
    badge("works", TRIANGLE, YELLOW, digging_sign()),
    badge("fire", SHIELD, RED, at(0, 36, flame(76, 70), angle=90)),
    badge("police", SHIELD, BLUE, flat(star_outline(0, -2, 44, .52, 5, 4), YELLOW, 4) + disc(0, -2, 10, CREAM)),
    badge("heart", HEART, PINK, at(0, -8, faces.face(closed=True), .9)),
    badge("lightning", ROUND, PURPLE, at(0, -2, sign("bolt", YELLOW), .85)),
    badge("first_aid", TILE, GREEN, path(box_outline(-15, -44, 30, 84, 7) + box_outline(-42, -17, 84, 30, 7), WHITE)),
    badge("racing", TILE, WHITE, inside=chequers()),
    badge("winner", star_outline(0, 0, 72, .84, 12, 8), RED, disc(0, 0, 46, WHITE) + lettering("1", BLUE, 62)),
    badge("garage", gear_outline(0, 0, 68, 14, 9, 5), ORANGE, at(0, -2, sign("wrench"), .72)),
    badge("rainbow", ROUND, "#8fd6ff", inside=rainbow()),
    badge("paw", ROUND, BROWN, paw()),
    badge("rocket", ROUND, "#4a4aa8", rocket() + disc(-34, -28, 4, YELLOW) + disc(34, 34, 5, YELLOW)),
    badge("sun", star_outline(0, 0, 74, .72, 10, 7), ORANGE, disc(0, 0, 44, YELLOW) + at(0, -8, faces.face(), .85)),
    badge("music", TILE, TEAL, at(0, -2, sign("music"), .8)),
    badge("crown", polygon([(-68, -44), (-32, -8), (0, -62), (32, -8), (68, -44), (54, 52), (-54, 52)], 9), YELLOW,
          ball(0, 20, 14, RED, 3) + faces.both_sides(ball(33, 24, 9, BLUE, 3))),
]
