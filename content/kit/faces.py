"""Faces, and the heads of people and animals. All are drawn round the origin for a head of radius 50."""
from .colors import BROWN, CREAM, GREEN, INK, ORANGE, PINK, RED, WHITE, YELLOW, dark, edge_of, light
from .outlines import box_outline, circle_outline, ellipse_outline, polygon
from .style import flat, solid
from .svg import at, clipped, disc, ellipse, line, mirrored, path, rect

SKINS = ("#ffd9b8", "#f2b988", "#d9975a", "#b67748")
EDGE = 4

_GRIN = "M-14 15Q0 19 14 15Q13 34 0 34Q-13 34 -14 15Z"
MOUTHS = {
    "smile": line("M-11 19Q0 30 11 19", INK, 4.5),
    "grin": path(_GRIN, INK) + clipped(_GRIN, ellipse(0, 34, 9, 8, "#ff7d85")),
    "surprised": ellipse(0, 25, 7, 9, INK),
    "sad": line("M-10 28Q0 18 10 28", INK, 4.5),
    "muzzle": ellipse(0, 13, 7, 5, INK) + line("M-12 23Q-6 31 0 22Q6 31 12 23M0 14V22", INK, 3.5),
    "none": "",
}


def both_sides(body):
    return body + mirrored(body)


def eyes(closed=False, gap=18):
    if closed:
        return both_sides(line(f"M{gap - 7} 5Q{gap} -5 {gap + 7} 5", INK, 4.5))
    return "".join(ellipse(x, 2, 6, 7.5, INK) + disc(x - 1.8, -1, 2.3, WHITE) for x in (-gap, gap))


def face(mouth="smile", closed=False):
    """Eyes, cheeks and one of the `MOUTHS`, to put on anything."""
    return both_sides(ellipse(31, 18, 8.5, 6, "#ff6f7d", opacity=.45)) + eyes(closed) + MOUTHS[mouth]


def hard_hat(color=YELLOW):
    return (solid("M-50 -18C-50 -78 50 -78 50 -18Z", color, "M-35 -34Q-31 -46 -20 -51", 0, EDGE, shine_width=6)
            + flat(box_outline(-9, -68, 20, 44, 8), light(color, .25), EDGE)
            + flat(box_outline(-56, -26, 120, 14, 7), color, EDGE))


def cap(color=RED):
    return (solid("M-49 -16C-52 -72 50 -72 48 -16Z", color, "M-34 -32Q-30 -44 -18 -48", 0, EDGE, shine_width=6)
            + flat("M6 -26H56Q74 -24 74 -13H6Z", dark(color, .15), EDGE) + disc(8, -41, 7, CREAM))


def fire_helmet(color=RED):
    return (solid("M-48 -20C-48 -82 48 -82 48 -20Z", color, "M-34 -36Q-31 -48 -21 -54", 0, EDGE, shine_width=6)
            + flat("M-70 -4Q-58 -28 -30 -28H50Q64 -26 62 -14H-30Q-50 -14 -70 -4Z", dark(color, .12), EDGE)
            + flat(polygon([(-6, -62), (24, -62), (24, -38), (9, -28), (-6, -38)], 5), YELLOW, 3))


def racing_helmet(color=RED):
    shell = circle_outline(0, -2, 60) + box_outline(-36, -18, 84, 58, 26)
    return solid(shell, color, "M-44 -24Q-38 -40 -24 -47", 0, EDGE, rect(-2, -70, 18, 60, WHITE), 6)


def hair(color=BROWN, bunches=False):
    fringe = flat("M-51 4C-62 -72 62 -72 51 4Q42 -8 38 -24Q10 -10 -24 -28Q-38 -20 -51 4Z", color, EDGE)
    return (both_sides(flat("M44 -16Q78 -14 72 30Q48 26 44 -16Z", color, EDGE)) if bunches else "") + fringe


def skull(color, inside=""):
    return solid(ellipse_outline(0, 0, 52, 48), color, foot=6, edge=EDGE, inside=inside)


def person(skin=SKINS[1], hat="", mouth="smile"):
    """A head looking a little to the right. `hat` is a drawing, such as `hard_hat()` or `hair()`."""
    return flat(circle_outline(-50, 8, 10), skin, EDGE) + skull(skin) + at(5, 2, face(mouth)) + hat


def round_ears(color, inner, radius=18):
    return both_sides(flat(circle_outline(38, -38, radius), color, EDGE) + disc(38, -38, radius * .52, inner))


def pointed_ears(color, inner):
    return both_sides(flat(polygon([(10, -40), (48, -72), (50, -12)], 9), color, EDGE)
                      + path(polygon([(25, -40), (42, -56), (43, -28)], 4), inner))


def bear(color=BROWN):
    return (round_ears(color, light(color, .5)) + skull(color) + ellipse(0, 22, 21, 17, light(color, .65))
            + face("muzzle"))


def panda():
    patches = both_sides(at(20, 2, ellipse(0, 0, 13, 16, INK), angle=-25) + disc(18, 1, 6.5, WHITE)
                         + disc(18, 1.5, 3.8, INK))
    return round_ears(INK, light(INK, .2)) + skull(WHITE) + patches + at(0, 4, MOUTHS["muzzle"])


def cat(color=ORANGE):
    stripes = line("M0 -48V-28M-15 -48L-13 -33M15 -48L13 -33", dark(color, .25), 6)
    whiskers = both_sides(line("M38 12L60 8M38 21L59 25", edge_of(color), 3))
    return (pointed_ears(color, PINK) + skull(color, stripes) + ellipse(0, 23, 19, 14, CREAM) + face("muzzle")
            + whiskers)


def fox(color=ORANGE):
    cheeks = both_sides(path("M0 14Q22 20 30 4Q42 -6 56 0V50H0Z", CREAM))
    return pointed_ears(color, INK) + skull(color, cheeks) + face("muzzle")


def dog(color="#f2d3a0"):
    ears = both_sides(flat("M30 -42Q66 -46 68 4Q66 26 52 20Q40 6 30 -42Z", BROWN, EDGE))
    tongue = flat("M-6 27H6V35Q0 43 -6 35Z", "#ff7d85", 2)
    return skull(color, ellipse(19, -2, 16, 19, light(BROWN, .2))) + tongue + face("muzzle") + ears


def rabbit(color=WHITE):
    ears = both_sides(at(20, -66, flat(ellipse_outline(0, 0, 15, 36), color, EDGE) + ellipse(0, 0, 7, 25, PINK),
                         angle=10))
    return ears + skull(color) + flat(box_outline(-6, 26, 12, 11, 3), WHITE, 2) + face("muzzle")


def pig(color="#ffb3c7"):
    snout = flat(ellipse_outline(0, 19, 17, 12), "#ff8fae", 3) + both_sides(ellipse(6, 19, 2.6, 4.2, edge_of(color)))
    return pointed_ears(color, PINK) + skull(color) + at(0, -4, face("none")) + snout


def frog(color=GREEN):
    eye = flat(circle_outline(26, -38, 20), color, EDGE)
    pupil = disc(26, -38, 13, WHITE) + disc(25, -37, 7, INK) + disc(23, -40, 2.4, WHITE)
    cheeks = both_sides(ellipse(35, 10, 8, 6, PINK))
    return both_sides(eye) + skull(color) + both_sides(pupil) + cheeks + line("M-24 8Q0 34 24 8", INK, 4.5)


def mouse(color="#b9c0d4"):
    return round_ears(color, PINK, 26) + skull(color) + face("muzzle")


ANIMALS = {animal.__name__: animal for animal in (bear, panda, cat, fox, dog, rabbit, pig, frog, mouse)}


def bust(head, shirt=ORANGE):
    """A head on shoulders, which end 110 below its middle."""
    return solid("M-56 110V88Q-54 42 0 42Q54 42 56 88V110Z", shirt, foot=0, edge=EDGE) + head
