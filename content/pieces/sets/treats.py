"""Giant treats for the roof of an ice-cream van."""
from kit import CREAM, PINK, RED, SAND, TEAL, YELLOW, at, ball, block, dark, disc, faces, line, polygon, rect, solid

from ..piece import sticker
from ..tabs import MIX


def cornet():
    waffle = line("".join(f"M{x} 0l60 110M{x + 60} 0l-60 110" for x in range(-90, 40, 26)), dark(SAND, .25), 4)
    return (solid(polygon([(-44, 0), (44, 0), (0, 116)], 10), SAND, foot=0, edge=5, inside=waffle)
            + ball(0, -56, 38, TEAL, 5) + ball(0, -98, 13, RED, 4)
            + solid("M-48 6C-58 -62 58 -62 48 6Q40 24 24 12Q12 28 0 14Q-14 28 -26 12Q-42 22 -48 6Z", PINK, foot=6,
                    edge=5)
            + at(0, -20, faces.face(), .7))


def lolly():
    return (block(-12, 30, 24, 68, SAND, 12, 5)
            + solid("M-46 40V-50C-46 -112 46 -112 46 -50V40Q46 52 34 52H-34Q-46 52 -46 40Z", YELLOW, foot=8, edge=5,
                    inside=rect(-50, -110, 100, 64, RED) + rect(-50, 22, 100, 40, TEAL))
            + at(0, -22, faces.face("grin"), .8))


def cupcake():
    sprinkles = "".join(disc(x, y, 4.5, color)
                        for x, y, color in ((-30, -8, RED), (4, -28, TEAL), (30, -6, YELLOW), (0, 0, PINK)))
    return (solid(polygon([(-56, 10), (56, 10), (42, 76), (-42, 76)], 8), PINK, foot=8, edge=5,
                  inside=line("M-30 10L-23 76M0 10V76M30 10L23 76", dark(PINK, .2), 5))
            + solid("M-54 20Q-78 -6 -46 -20Q-50 -48 -16 -48H16Q50 -48 46 -20Q78 -6 54 20Z", CREAM, foot=8, edge=5)
            + sprinkles + ball(0, -58, 17, RED, 4))


PIECES = [
    sticker("pasters-new-icecream-20", MIX, (112, 236), cornet()),
    sticker("pasters-new-food-6", MIX, (104, 208), lolly()),
    sticker("pasters-new-food-7", MIX, (140, 164), cupcake()),
]
