"""More heads, drawn like those of `faces`: round the origin, for a head of radius 50."""
from .colors import BROWN, CREAM, GREEN, INK, ORANGE, PINK, WHITE, YELLOW, dark, edge_of, light
from .faces import EDGE, MOUTHS, both_sides, eyes, face, pointed_ears, round_ears, skull
from .outlines import box_outline, circle_outline, ellipse_outline, polygon, star_outline
from .style import flat, solid
from .svg import at, disc, ellipse, line, path


def lion(color=YELLOW):
    mane = solid(star_outline(0, -2, 82, .74, 11, 22), "#d9722b", foot=6, edge=EDGE)
    return mane + round_ears(color, BROWN, 14) + skull(color) + ellipse(0, 22, 21, 16, CREAM) + face("muzzle")


def tiger(color=ORANGE):
    stripes = (path("M-18 -42H18L0 -34ZM-13 -29H13L0 -21Z", INK)
               + both_sides(path("M54 -12L34 -4L54 2ZM54 8L40 14L50 22Z", INK)))
    return round_ears(color, INK, 16) + skull(color, ellipse(0, 32, 34, 24, CREAM) + stripes) + face("muzzle")


def wolf(color="#8e9ab8"):
    ruff = both_sides(flat(polygon([(36, -10), (68, 16), (52, 22), (58, 34), (20, 44)], 4), color, EDGE))
    mask = both_sides(path("M0 6Q8 -20 26 -14Q46 -4 40 22L20 50H0Z", "#eef1f8"))
    return ruff + pointed_ears(color, INK) + skull(color, mask) + face("muzzle")


def hippo(color="#b39ddb", closed=False):
    muzzle = light(color, .3)
    teeth = both_sides(flat(box_outline(14, 38, 12, 14, 4), WHITE, 2.5))
    return (both_sides(flat(circle_outline(34, -46, 13), color, EDGE) + disc(34, -46, 6, PINK))
            + solid(ellipse_outline(0, -8, 44, 44), color, foot=0, edge=EDGE) + at(0, -20, eyes(closed))
            + solid(ellipse_outline(0, 24, 58, 34), muzzle, foot=6, edge=EDGE)
            + both_sides(ellipse(20, 8, 5, 7, edge_of(color))) + teeth + line("M-36 30Q0 48 36 30", INK, 4))


def crocodile(color=GREEN):
    teeth = "".join(path(f"M{x} 23l7 13l7 -13z", WHITE) for x in (8, 28, 48))
    brows = "".join(flat(circle_outline(x, -38, 18), color, EDGE) for x in (-26, 8))
    pupils = "".join(disc(x, -37, 11, WHITE) + disc(x + 3, -36, 6, INK) for x in (-26, 8))
    head = "M-52 10Q-54 -38 -10 -38Q26 -38 32 -12H54Q60 -26 72 -18Q82 -8 80 16Q78 46 40 46H-16Q-52 46 -52 10Z"
    return (brows + solid(head, color, foot=7, edge=EDGE) + pupils + disc(66, -8, 3.5, INK) + teeth
            + line("M-20 12Q-12 23 6 23H78", edge_of(color), 4) + ellipse(-34, 10, 8, 6, PINK))


def elephant(color="#a9b8d9"):
    ears = both_sides(flat(ellipse_outline(52, -2, 30, 40), color, EDGE) + ellipse(56, -2, 17, 26, light(PINK, .3)))
    trunk = "M0 14V42Q2 62 24 54"
    return (ears + skull(color) + at(0, -8, face("none")) + line("M0 26V42Q2 62 24 54", edge_of(color), 27)
            + line(trunk, color, 20) + line("M-5 30h10M-4 40h10", dark(color, .25), 3))


def monkey(color=BROWN):
    skin = "#ffd9b8"
    mask = both_sides(disc(17, -2, 21, skin)) + ellipse(0, 22, 34, 22, skin)
    return (both_sides(flat(circle_outline(54, 0, 17), color, EDGE) + disc(56, 0, 9, skin)) + skull(color, mask)
            + eyes() + at(0, 3, MOUTHS["grin"]))
