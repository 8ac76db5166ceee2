"""What a hammer finds in the canyon: rocks, a geode, an egg, and whose egg it is."""
import random

from kit import (CREAM, INK, ORANGE, PINK, PURPLE, TEAL, WHITE, YELLOW, at, dark, disc, ellipse, ellipse_outline, flat,
                 light, line, mirrored, path, polar, polygon, solid)

from . import centred, standing
from .mine import MINT

HIDE, BELLY = "#6fcf5a", "#f3f0a8"
CRUST = "#8a7bb0"


def _boulder(name, width, height, colour, seed, inside=""):
    """Steep in front, where the chisel meets it."""
    def spot(u, v):
        return (u - .5) * (width - 12), 20 - v * (height + 12)

    def facet(shade, *corners):
        return path(polygon([spot(*corner) for corner in corners], 14), shade)

    rng = random.Random(seed)
    facets = (facet(light(colour, .28), (0, .6), (.16, .95), (.55, 1.1), (.62, .8), (.3, .68))
              + facet(dark(colour, .14), (.62, .8), (.9, .95), (1.1, .5), (1, 0), (.66, 0), (.76, .42))
              + facet(dark(colour, .06), (0, 0), (0, .2), (.36, .3), (.76, .42), (.66, 0)))
    pits = "".join(ellipse(*spot(rng.uniform(.12, .9), rng.uniform(.12, .7)), size, size * .7, dark(colour, .2))
                   for size in (16, 9, 12, 7, 10, 14, 8))
    outline = polygon([spot(*corner) for corner in ((.06, 0), (0, .3), (.02, .7), (.2, .95), (.56, 1), (.86, .86),
                                                    (1, .48), (.95, 0))], 46)
    shine = "M{} {}L{} {}".format(*spot(.11, .7), *spot(.23, .86))
    return standing(name, width, height, solid(outline, colour, shine, 44, 8, facets + pits + inside, 14))


def _gem(colour):
    return (flat(polygon([(-50, -14), (-28, -44), (28, -44), (50, -14), (0, 48)], 6), colour, 5)
            + path("M-44 -14H-18L0 40Z", dark(colour, .1)) + path("M44 -14H18L0 40Z", dark(colour, .24))
            + line("M-44 -14H44M-18 -14L0 -40L18 -14", dark(colour, .3), 3))


def _open_geode():
    """One half, showing its inside."""
    def ring(radius, length, colour, count):
        shard = polygon([(-22, 0), (-17, length * .6), (0, length), (17, length * .6), (22, 0)], 3)
        return "".join(at(*polar(radius, 360 * i / count), flat(shard, light(colour, i % 3 * .2), 3), 1,
                          360 * i / count + 90) for i in range(count))

    lining = (disc(0, 0, 208, CREAM) + disc(0, 0, 190, PINK) + disc(0, 0, 172, "#54307f") + ring(130, 96, MINT, 13)
              + ring(176, 84, PURPLE, 24))
    return at(0, -236, solid(ellipse_outline(0, 0, 240, 240), CRUST, edge=8) + lining, (.8, 1))


def _egg(outline):
    spots = "".join(disc(x, y, radius, colour) for x, y, radius, colour in (
        (-120, -420, 52, TEAL), (70, -520, 40, ORANGE), (130, -330, 66, TEAL), (-40, -250, 38, ORANGE),
        (-190, -170, 56, TEAL), (80, -110, 50, TEAL), (220, -170, 34, ORANGE), (-10, -400, 20, PINK)))
    return solid(outline, CREAM, foot=40, edge=8, inside=spots)


def _nest():
    rng = random.Random(3)
    straws = "".join(line(f"M{x} {rng.randint(-70, -10)}q50 {rng.randint(-24, 24)} 110 {rng.randint(-24, 24)}",
                          rng.choice((YELLOW, "#c98a3c", "#ffe08a")), 10) for x in range(-330, 230, 14))
    return solid("M-310 -70Q0 -30 310 -70Q300 20 200 20H-200Q-300 20 -310 -70Z", "#d9a04f") + straws


def _dinosaur(head, hat=""):
    """A long-neck that faces right. `head` is its head's scale: a baby's is large."""
    def leg(x, colour):
        return (solid(f"M{x - 36} -130V-20Q{x - 36} 0 {x - 16} 0H{x + 40}Q{x + 46} -26 {x + 34} -36V-130", colour,
                      foot=0)
                + "".join(disc(x + toe, -11, 8, CREAM) for toe in (8, 28)))

    plates = "".join(at(x, y, flat(polygon([(-30, 14), (0, -50), (30, 14)], 12), ORANGE, 5), 1, angle)
                     for x, y, angle in ((-200, -178, -22), (-140, -226, -36), (-76, -260, -16), (-6, -266, 0)))
    body = ("M-300 -210Q-230 -150 -170 -200Q-90 -290 30 -258Q76 -256 80 -400H180Q196 -250 160 -150Q130 -70 0 -70"
            "Q-240 -60 -300 -210Z")
    marks = (path("M-150 -60Q110 -90 140 -250L150 -400H220V-60Z", BELLY)
             + "".join(disc(x, y, r, dark(HIDE, .14))
                       for x, y, r in ((-90, -200, 22), (-30, -220, 15), (-36, -172, 12))))
    face = (solid("M-70 0C-76 -84 30 -92 54 -42C130 -50 130 56 40 56Q-64 66 -70 0Z", HIDE, "M-48 -22Q-40 -50 -14 -54",
                  10, 6 / head) + disc(4, -18, 21, WHITE) + disc(8, -16, 13, INK) + disc(4, -22, 5, WHITE)
            + disc(86, -12, 4.5, INK) + ellipse(-22, 20, 17, 11, PINK) + line("M14 20Q44 42 84 24", INK, 5) + hat)
    return (leg(-70, dark(HIDE, .16)) + leg(110, dark(HIDE, .16)) + plates + solid(body, HIDE, inside=marks)
            + leg(-120, HIDE) + leg(56, HIDE) + at(136, -410, face, head))


_SHELL_HAT = (flat("M-72 -36C-80 -130 50 -134 54 -58L32 -44L16 -64L-8 -46L-28 -62L-48 -38Z", CREAM, 4)
              + disc(-20, -88, 13, TEAL))
_HEART = "M0 44C-80 -10 -40 -70 0 -26C40 -70 80 -10 0 44Z"

BOULDERS = [_boulder("boulder-small", 440, 480, "#a39bb3", 1), _boulder("boulder-tall", 480, 760, "#8fa3c4", 2),
            _boulder("boulder-wide", 640, 600, "#b79aa6", 3)]
GEODE = _boulder("geode", 560, 560, CRUST, 4, "".join(
    at(x, y, _gem(colour), size, angle) for x, y, colour, size, angle in (
        (90, -400, MINT, .9, 20), (170, -200, PINK, .75, -25), (-110, -130, YELLOW, .6, 10),
        (20, -230, MINT, .5, -10))))
OPEN_GEODE = standing("open-geode", 900, 500, at(-205, 0, _open_geode(), 1, -6)
                      + mirrored(at(-205, 0, _open_geode(), 1, -6)))
GEM = centred("gem", 110, 110, _gem(WHITE))
EGG = standing("egg", 500, 640, _egg("M0 -632C150 -632 244 -380 244 -220Q244 10 0 10Q-244 10 -244 -220"
                                     "C-244 -380 -150 -632 0 -632Z") + line("M-150 -470Q-116 -556 -60 -584", WHITE, 16))
EGG_SHELL = standing("egg-shell", 500, 260, _egg("M-244 -230L-170 -150L-100 -240L-20 -150L60 -230L140 -140L244 -240"
                                                 "Q244 10 0 10Q-244 10 -244 -230Z"))
NEST = standing("nest", 700, 110, _nest())
BABY_DINOSAUR = standing("baby-dinosaur", 470, 480, at(0, 0, _dinosaur(1.6, _SHELL_HAT), .7))
DINOSAUR = standing("dinosaur", 1400, 1120, at(0, 0, _dinosaur(.95), 2.2))
HEART = centred("heart", 120, 110, solid(_HEART, "#ff6f91", "M-32 -14Q-28 -26 -18 -24", 6, 5, shine_width=6))
