"""The painting kit: the brush tips, the ribbon's fading fill and the brush toolbar's pictures.

Tips are white on clear, since the app tints them with the chosen colour; their edges fade where the brush is soft."""
import math
import random

from kit import CREAM, INK, PINK, WHITE, Picture, at, ball, block, dark, disc, line, path, polygon, stroke
from kit.svg import definition, element, group, radial_gradient

BRUSHES = "assets/images/brushes"
DRAW = "assets/images/scene/draw"
TIP = 128
COLOURS = ("ffa6ac", "ffde00", "ff7300", "da0501", "b6db00", "56bf00", "00ccff", "009dfe", "9b68ee", "ffffff",
           "000000")


def soft_disc(x, y, radius, hard=.6, opacity=1):
    """A white disc, solid to `hard` of its radius and fading to nothing at its rim."""
    body = f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
    return radial_gradient(body, (WHITE, opacity), (WHITE, opacity * (1 if hard > .5 else .8)), (WHITE, 0)) \
        if hard < 1 else disc(x, y, radius, WHITE, opacity=opacity)


def speckles(seed, count, spread, size, opacity=(.35, .9)):
    """Grains of pigment scattered round the middle, thicker near it: crayon and chalk."""
    rng = random.Random(seed)
    body = ""
    for _ in range(count):
        angle, reach = rng.uniform(0, 2 * math.pi), spread * math.sqrt(rng.random())
        body += disc(reach * math.cos(angle), reach * math.sin(angle), rng.uniform(*size), WHITE,
                     opacity=rng.uniform(*opacity))
    return body


def bristles(seed, count, length, width, spread):
    """Hair-thin strokes side by side: fur and dry brushes."""
    rng = random.Random(seed)
    body = ""
    for _ in range(count):
        x = rng.uniform(-spread, spread)
        half = length * rng.uniform(.5, 1) / 2
        body += line(f"M{x:.1f} {-half:.1f}Q{x + rng.uniform(-6, 6):.1f} 0 {x + rng.uniform(-4, 4):.1f} {half:.1f}",
                     WHITE, rng.uniform(*width), opacity=rng.uniform(.3, .8))
    return body


def star(radius, points=5, inner=.45):
    corners = []
    for i in range(2 * points):
        reach = radius if i % 2 == 0 else radius * inner
        angle = math.pi * i / points - math.pi / 2
        corners.append((reach * math.cos(angle), reach * math.sin(angle)))
    return polygon(corners, radius * .08)


def heart(size):
    s = size / 50
    return (f"M0 {18 * s}C{-30 * s} {-2 * s} {-26 * s} {-30 * s} {-12 * s} {-30 * s}C{-4 * s} {-30 * s} 0 {-22 * s} "
            f"0 {-18 * s}C0 {-22 * s} {4 * s} {-30 * s} {12 * s} {-30 * s}C{26 * s} {-30 * s} {30 * s} {-2 * s} 0 "
            f"{18 * s}Z")


def ring(radius, width, opacity=1):
    return disc(0, 0, radius, "none", stroke=WHITE, stroke_width=width, opacity=opacity)


def arrow(length, width):
    head = length * .35
    return path(f"M{-length / 2} {-width / 4}H{length / 2 - head}V{-width / 2}L{length / 2} 0L{length / 2 - head} "
                f"{width / 2}V{width / 4}H{-length / 2}Z", WHITE)


def tip(body):
    return Picture.centred(TIP, TIP, body)


TIPS = {
    "brush_crayon": speckles(1, 260, 46, (1.2, 3.4)),
    "brushCrayon": speckles(2, 200, 50, (1.5, 4)) + soft_disc(0, 0, 30, .3, .35),
    "brush03": speckles(3, 40, 40, (4, 9), (.25, .7)) + soft_disc(0, 0, 36, .4, .6),
    "brush04": soft_disc(0, 0, 58, .2, .8) + speckles(4, 60, 46, (2, 5), (.2, .5)),
    "brush05": bristles(5, 36, 100, (1.5, 4), 40),
    "ps1": soft_disc(0, 0, 60, .5),
    "brush07": arrow(110, 54),
    "brush08": "".join(disc(0, y, 9, WHITE) for y in (-42, -14, 14, 42)),
    "brush09": bristles(9, 60, 110, (1, 2.5), 50),
    "brush10": line("M-40 0H40", WHITE, 10, opacity=0) + disc(0, 0, 30, "none", stroke=WHITE, stroke_width=12),
    "brush11": speckles(11, 420, 52, (.8, 2.2), (.2, .7)),
    "brush12": soft_disc(0, 0, 44, 1),
    "brush13": path(star(56), WHITE),
    "ps34": soft_disc(0, 0, 60, .25, .9),
    "brushArrow": arrow(120, 70),
    "brushEraser": soft_disc(0, 0, 62, .7),
    "brush_3lines": "".join(line(f"M{x} -56V56", WHITE, 10) for x in (-34, 0, 34)),
    "brush_circles": ring(40, 12),
    "brush_circles1": ring(30, 10) + disc(0, 0, 12, WHITE),
    "brush_circles2": disc(0, 0, 38, WHITE, opacity=.9),
    "brush_circles4": ring(46, 8) + ring(26, 8),
    "brush_dots": "".join(disc(x, y, 11, WHITE) for x, y in ((-30, -24), (26, -30), (0, 6), (-24, 34), (32, 30))),
    "brush_dots1": "".join(disc(x, y, r, WHITE) for x, y, r in ((-20, -18, 16), (24, 4, 12), (-8, 30, 9))),
    "brush_hearts": path(heart(56), WHITE),
    "brush_hearts1": at(0, 6, path(heart(40), WHITE), angle=-14),
    "brush_stars": path(star(58), WHITE),
    "brush_stars1": path(star(44, 4, .38), WHITE),
    "brush_stars20": path(star(56, 6, .55), WHITE),
    "brush_stars21": at(0, 0, path(star(40), WHITE), angle=20) + disc(38, -38, 8, WHITE),
    "ps18": soft_disc(0, 0, 60, .1, .85),
    "ps20": speckles(20, 120, 50, (2, 5), (.3, .8)),
    "ps25": "".join(line(f"M{x} -50V50", WHITE, 5, opacity=.7) for x in range(-44, 45, 11)),
    "ps55": path("M-56 -16L56 -16L56 16L-56 16Z", WHITE) + soft_disc(0, 0, 20, .4, .5),
}


def fading_fill():
    """Clear at (0, 0) and opaque at (1, 1): the ribbon's feather runs across it."""
    defined, reference = definition("linearGradient", element("stop", offset=0, stop_color=WHITE, stop_opacity=0)
                                    + element("stop", offset=1, stop_color=WHITE, stop_opacity=1), x2=1, y2=1)
    return Picture(64, 64, defined + element("rect", x=0, y=0, width=64, height=64, fill=reference))


def paint_blob(colour):
    """A round pot of paint seen from above, in the colour it gives."""
    hue = f"#{colour}"
    rim = dark(hue, .3) if colour != "000000" else "#5a5470"
    face = hue if colour != "000000" else "#2e2a3c"
    body = disc(0, 6, 46, INK, opacity=.18) + disc(0, 0, 46, CREAM, **stroke(dark(CREAM, .3), 4))
    body += disc(0, 0, 34, face, **stroke(rim, 5)) + path("M-22 -10Q-18 -24 -4 -26", "none",
                                                            **stroke(WHITE, 7), opacity=.7)
    return Picture.centred(102, 110, at(0, 4, body))


def eraser():
    body = element("rect", x=-44, y=-22, width=88, height=56, rx=16, fill=INK, opacity=.18)
    body += block(-44, -32, 88, 56, PINK, 16) + block(-44, -32, 34, 56, "#7fc8f8", 16)
    return Picture.centred(110, 110, at(0, 4, body))


def selected():
    """A cream ring with a tick, laid over the chosen button."""
    mark = "M-16 0L-4 12L18 -12"
    body = disc(0, 0, 50, "none", stroke=WHITE, stroke_width=8) + at(30, -34, disc(0, 0, 18, WHITE, **stroke(INK, 4))
                                                                     + line(mark, INK, 6), .8)
    return Picture.centred(110, 110, body)


def toolbar_base():
    return Picture(1024, 140, element("rect", x=0, y=10, width=1024, height=130, rx=40, fill=INK, opacity=.14)
                   + block(0, 0, 1024, 130, CREAM, 40))


def road_arrow():
    return Picture.centred(64, 32, arrow(60, 28))


def bake(out):
    for name, body in TIPS.items():
        out.picture(f"{BRUSHES}/{name}.png", tip(body))
    out.picture(f"{BRUSHES}/color.png", fading_fill())
    for number, colour in enumerate(COLOURS, 1):
        out.picture(f"{DRAW}/{colour}_{number}.png", paint_blob(colour))
    out.picture(f"{DRAW}/eraser.png", eraser())
    out.picture(f"{DRAW}/selected.png", selected())
    out.picture(f"{DRAW}/brush_base.png", toolbar_base())
    out.picture("assets/levels/godot/arrow.png", road_arrow())
