"""Hills, mountains and plants. Things that stand are drawn upwards from the origin."""
import math
import re

from kit import (BROWN, CREAM, WHITE, YELLOW, around, at, box_outline, clipped, cut, dark, disc, ellipse, gradient,
                 light, line, mix, path, polygon, rect)
from scenes.background import PERIOD

LEAF = "#5fc463"
TRUNK = "#a5754c"


def hazed(drawing, air, distance):
    """A drawing seen through air of some colour."""
    return re.sub(r"#[0-9a-f]{6}\b", lambda colour: mix(colour[0], air, distance), drawing)


def misty(drawing, colour, top, bottom):
    """A drawing whose foot is lost in mist, which thickens from nothing at `top` to solid at `bottom`."""
    mist = (gradient(box_outline(-PERIOD / 2, top, 2 * PERIOD, bottom - top), (colour, 0), (colour, 1))
            + rect(-PERIOD / 2, bottom - 1, 2 * PERIOD, 1000, colour))
    all_but_drawing = rect(-PERIOD, 0, 3 * PERIOD, 3000, "#000") + hazed(drawing, WHITE, 1)
    return drawing + cut(mist, all_but_drawing)


class Ridge:
    """A rolling line about `level`, made of waves given as (how many in a period, height, shift)."""

    def __init__(self, level, *waves):
        self.level, self.waves = level, waves

    def y(self, x):
        return self.level - sum(height * math.sin((count * x / PERIOD + shift) * math.tau)
                                for count, height, shift in self.waves)

    def outline(self, bottom=2400):
        return polygon([(x, self.y(x)) for x in range(-16, PERIOD + 17, 16)] + [(PERIOD + 16, bottom), (-16, bottom)])

    def fill(self, colour, rim=0):
        """The land under the line, with a sunlit `rim` along its top."""
        lit = path(self.outline(), light(colour, .22)) if rim else ""
        return lit + at(0, rim, path(self.outline(), colour))

    def plant(self, drawing, *spots, sink=14):
        """Copies of a drawing on the line, each at x or at (x, scale)."""
        spots = [spot if isinstance(spot, tuple) else (spot, 1) for spot in spots]
        return "".join(at(x, self.y(x) + sink, drawing, scale) for x, scale in spots)


def shaded(outline, colour, from_x, inside=""):
    """A shape whose side right of `from_x` is turned from the sun."""
    shade = rect(from_x, -3000, 3000, 6000, dark(colour, .6), opacity=.16)
    return path(outline, colour) + clipped(outline, inside + shade)


def mountain(width, height, colour, cap=WHITE, snow_line=.62):
    half, edge = width / 2, -height * snow_line
    outline = polygon([(-half, 0), (-half * .42, -height * .56, 50), (0, -height * 1.04, 70),
                       (half * .3, -height * .68, 30), (half * .44, -height * .64, 30), (half, 0)])
    teeth = [(half * (i / 7 - 1), edge + (i % 2 - .5) * height * .13, 16) for i in range(15)]
    shade = polygon([(0, -height * 1.1), (-half * .06, -height * .7), (half * .1, -height * .5),
                     (half * .02, -height * .3), (half * .26, 0), (width, 0), (width, -height)], 20)
    snow = path(polygon(teeth + [(half, -height * 1.2), (-half, -height * 1.2)]), cap) if cap else ""
    return path(outline, colour) + clipped(outline, snow + path(shade, dark(colour, .45), opacity=.24))


def tree(colour=LEAF, fruit=None):
    crown = (disc(-62, -176, 74, dark(colour, .12)) + disc(64, -182, 78, dark(colour, .16))
             + disc(0, -170, 76, dark(colour, .12)) + disc(0, -256, 100, colour) + disc(-66, -198, 58, colour)
             + ellipse(-34, -298, 34, 24, light(colour, .28)))
    fruits = ("".join(disc(x, y, 12, fruit) for x, y in ((-70, -190), (30, -290), (70, -190), (-10, -220))) if fruit
              else "")
    trunk = path("M-24 6Q-12 -50 -14 -140H14Q12 -50 24 6Z", TRUNK) + line("M4 -76L44 -124", TRUNK, 15)
    return trunk + crown + fruits


def poplar(colour=LEAF):
    crown = "M0 -400C60 -380 82 -200 66 -130Q52 -66 0 -66Q-52 -66 -66 -130C-82 -200 -60 -380 0 -400Z"
    return (rect(-11, -90, 22, 96, TRUNK, 8) + shaded(crown, colour, 12)
            + line("M-34 -220Q-34 -290 -14 -330", light(colour, .3), 13))


def fir(colour="#3fa58a", snow=None):
    body = rect(-15, -60, 30, 66, dark(TRUNK), 6)
    for half, foot, tip in ((122, -44, -230), (96, -140, -310), (68, -232, -390)):
        tier = polygon([(-half, foot), (0, tip), (half, foot)], 22)
        middle = (foot + tip) / 2 + 22
        cover = (rect(-half, tip, 2 * half, middle - tip, snow)
                 + "".join(disc(x * half, middle, half * .19, snow) for x in (-.5, -.17, .17, .5))) if snow else ""
        body += shaded(tier, colour, 6, cover)
    return body


def palm(colour="#3fbf7f"):
    frond = "M0 0Q70 -84 190 -6Q150 -22 128 -8Q110 -28 84 -10Q50 -24 0 0Z"
    fronds = "".join(at(0, 0, path(frond, dark(colour, shade)), (side, 1), angle * side)
                     for side in (-1, 1) for angle, shade in ((34, .16), (-6, .07), (-48, 0)))
    trunk = "M0 0Q-6 -190 56 -350"
    return (line(trunk, light(BROWN, .15), 34) + line(trunk, BROWN, 34, stroke_dasharray="10 34", stroke_linecap="butt")
            + at(56, -352, fronds + disc(-14, 16, 17, dark(BROWN)) + disc(18, 20, 17, dark(BROWN, .3))))


def cactus(colour="#62b67a"):
    return (line("M0 0V-250M0 -90H-44Q-72 -90 -72 -120V-180M0 -130H42Q70 -130 70 -160V-206", colour, 50)
            + line("M-8 -20V-246M-79 -130V-178M63 -166V-204", light(colour, .3), 9)
            + at(8, -276, around(5, disc(0, -12, 10, "#ff8fc0")) + disc(0, 0, 7, YELLOW)))


def bush(colour=LEAF, blossom=None):
    dots = "".join(disc(x, y, 8, blossom) for x, y in ((-62, -40), (-8, -78), (18, -36), (66, -44))) if blossom else ""
    return (rect(-112, -44, 224, 54, dark(colour, .1), 27) + disc(58, -40, 46, dark(colour, .1))
            + disc(-56, -38, 46, colour) + disc(0, -54, 60, colour) + ellipse(-20, -84, 22, 12, light(colour, .25))
            + dots)


def flower(colour):
    return line("M0 0V-34", dark(LEAF, .1), 6) + at(0, -42, around(5, disc(0, -11, 9, colour)) + disc(0, 0, 7, YELLOW))


def rock(colour):
    outline = polygon([(-110, 8), (-92, -72), (-26, -124), (58, -104), (116, -30), (112, 8)], 26)
    return shaded(outline, colour, 30, path(polygon([(-84, -70), (-24, -112), (36, -98), (-20, -70)], 10),
                                            light(colour, .25)))


def fence(length, colour=CREAM):
    rails = rect(0, -62, length, 12, dark(colour, .1)) + rect(0, -30, length, 12, dark(colour, .1))
    return rails + "".join(path(polygon([(x, 6), (x, -76), (x + 12, -92), (x + 24, -76), (x + 24, 6)], 4), colour)
                           for x in range(0, length, 42))


def specks(drawing, count, top, bottom, rng):
    """Copies strewn over the land, larger towards the front."""
    spots = [((i + rng.random()) * PERIOD / count, rng.random()) for i in range(count)]
    return "".join(at(x, top + near * (bottom - top), drawing, .7 + near * .5) for x, near in spots)


def streaks(colour, count, top, bottom, rng, length=120):
    """Ripples on water, or marks on flat ground."""
    return specks(rect(-length / 2, 0, length, 10, colour, 5) + rect(0, 20, length * .6, 8, colour, 4), count, top,
                  bottom, rng)
