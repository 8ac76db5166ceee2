"""Stripes that the slider stretches. Most repeat, so their patterns are seamless; a few keep their ends instead."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SAND, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 around, at, block, bolt, dark, disc, edge_of, hazard_stripes, light, line, path, polygon, rect, solid,
                 star_outline, tube)
from kit.signs import sign

from ..fittings import RUBBER, flame, lamp, metal
from ..piece import sticker
from ..tabs import DECO


def band(length, height, ground, pitch=None, motif=lambda i: "", edged=True):
    """A strip from the origin with `motif(i)` centred in each `pitch` of it, one more at each end for the seam."""
    count = length // pitch if pitch else 0
    motifs = "".join(at((i + .5) * pitch, height / 2, motif(i % count)) for i in range(-1, count + 1)) if pitch else ""
    edges = rect(0, 0, length, 4, edge_of(ground)) + rect(0, height - 4, length, 4, edge_of(ground)) if edged else ""
    return rect(0, 0, length, height, ground) + motifs + edges


def stripe(name, length, height, drawing):
    return sticker(f"pasters-{name}", DECO, (length, height, 0, 0), drawing)


def patterned(name, length, height, ground, pitch, motif):
    return stripe(name, length, height, band(length, height, ground, pitch, motif))


def upright(name, length, width, body):
    return stripe(name, width, length, at(width, 0, body, angle=90))


def chequer(size, color=INK):
    return lambda i: rect(-size, -size, size, size, color) + rect(0, 0, size, size, color)


def arrowhead(color):
    return lambda i: path("M-24 -28H0L24 0L0 28H-24L0 0Z", color)


def rainbow():
    return "".join(rect(0, i * 12, 400, 12, color)
                   for i, color in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)))


def speed_stripe(paint):
    """Keeps 11 units of its left end and 147 of its right."""
    return solid(polygon([(4, 4), (300, 4), (416, 56), (4, 56)], 8), paint, "M20 18H280", 10, 5,
                 path("M292 0H310L350 60H332ZM326 0H338L378 60H366Z", CREAM), 7)


def rail():
    """Keeps 43 units of each end."""
    return (tube("M20 44V30Q20 14 38 14H262Q280 14 280 30V44", SILVER, 13, 4) + metal(4, 38, 32, 16)
            + metal(264, 38, 32, 16))


def girder():
    """Keeps 43 units of each end."""
    return block(3, 3, 214, 46, STEEL, 10, 5) + bolt(24, 28, 8) + bolt(196, 28, 8)


def comet():
    """Keeps 440 units of its left end and 133 of its right."""
    tails = "".join(at(0, y, path(f"M{tip} 0Q{tip + 200} -15 430 -15H1380V15H430Q{tip + 200} 15 {tip} 0Z", color))
                    for tip, y, color in ((120, 37, RED), (4, 66, ORANGE), (180, 95, YELLOW)))
    return tails + solid(star_outline(1372, 70, 68, .55, rounding=9), YELLOW, foot=8, edge=5)


def fire_arrow():
    """Keeps 336 units of its left end and 255 of its right."""
    return (at(250, 60, flame(244, 108))
            + solid(polygon([(230, 36), (500, 36), (490, 4), (636, 60), (490, 116), (500, 84), (230, 84)], 9), RED,
                    "M250 50H480", 10, 5, shine_width=7))


CANDY = (RED, YELLOW, GREEN, BLUE, PINK, PURPLE)
FLOWER = around(5, disc(0, -12, 9, WHITE)) + disc(0, 0, 7, YELLOW)
WAVE = path("M-41 30V10Q-20 10 -10 -8Q6 -26 24 -10Q6 -8 12 4Q20 12 41 10V30Z", BLUE)
BLAZE = path("M-41 40V16Q-30 -6 -34 -20Q-14 -12 -10 4Q6 -10 2 -34Q30 -14 28 10Q36 8 41 16V40Z", ORANGE)

PIECES = [
    stripe("line-deco-1", 448, 52, hazard_stripes(0, 0, 448, 52)),
    stripe("racecar_deco-white-25", 420, 60, speed_stripe),
    stripe("line_deco-white-2", 400, 36, lambda paint: band(400, 36, paint) + rect(0, 9, 400, 6, light(paint))),
    patterned("new-taxi-2", 280, 56, WHITE, 56, chequer(28)),
    stripe("line-color-1", 400, 72, rainbow()),
    stripe("line-deco-13", 640, 120, fire_arrow()),
    stripe("racecar_deco-white-26", 420, 56, lambda paint: band(420, 56, paint, 60, arrowhead(CREAM))),
    patterned("new-fire-7", 480, 80, RED, 80, lambda i: BLAZE + at(0, 22, BLAZE.replace(ORANGE, YELLOW), (.6, .55))),
    stripe("line_color-white-6", 400, 56, lambda paint: band(400, 56, paint) + rect(0, 20, 400, 16, CREAM)),
    patterned("line-color-2", 420, 60, PURPLE, 70, lambda i: path(star_outline(0, 2, 22, rounding=3), YELLOW)),
    patterned("line-color-3", 420, 60, PINK, 70, lambda i: at(0, 0, sign("heart", (WHITE, RED)[i % 2]), .38)),
    patterned("line-color-4", 400, 60, light(BLUE, .7), 80, lambda i: WAVE),
    patterned("line-color-5", 420, 60, GREEN, 70, lambda i: FLOWER),
    patterned("line-color-7", 432, 52, CREAM, 36, lambda i: disc(0, 0, 12, CANDY[i % 6])),
    patterned("line-color-8", 384, 60, light(TEAL, .6), 64, lambda i: path("M-32 -26H32L0 24Z", CANDY[i])),
    patterned("line-color-9", 420, 60, BLUE, 70, lambda i: at(0, 0, sign("bolt", YELLOW), .38, 20)),
    patterned("line-color-10", 384, 52, ORANGE, 48, lambda i: line("M-24 10L0 -10L24 10", CREAM, 9)),
    stripe("line-deco-2", 336, 52, hazard_stripes(0, 0, 336, 52, colors=(CREAM, RED))),
    stripe("line-deco-3", 300, 58, rail()),
    stripe("line-deco-4", 220, 52, girder()),
    patterned("line-deco-5", 240, 40, SILVER, 48, lambda i: bolt(0, 0, 8, STEEL)),
    patterned("line-deco-6", 432, 56, RUBBER, 72, lambda i: lamp(0, 0, 20, CANDY[i])),
    patterned("line-deco-7", 300, 64, dark(YELLOW, .6), 100,
              lambda i: line("M-50 26L0 -26L50 26M-50 -26H50M-50 26H50", YELLOW, 12)),
    patterned("line-deco-8", 192, 36, SAND, 24, lambda i: line("M-10 16Q4 6 10 -16", BROWN, 5)),
    patterned("line-deco-9", 192, 48, STEEL, 24, lambda i: rect(-5, -14, 10, 28, INK, 5)),
    patterned("line-deco-10", 288, 52, INK, 96, lambda i: rect(-30, -6, 60, 12, WHITE, 6)),
    patterned("line-deco-14", 400, 56, "#d9654a", 80, lambda i: line("M-40 0H40M-20 0V-28M20 0V28", CREAM, 4)),
    patterned("line-deco-17", 420, 56, "#8c2740", 42, lambda i: path("M-21 -26H21L0 6ZM0 28L21 0L42 28Z", WHITE)),
    patterned("new-stick-1", 440, 44, BROWN, 220,
              lambda i: line("M-90 -6H-10M20 8H96", dark(BROWN, .3), 4) + bolt(-100, 6, 4)),
    patterned("new-taxi-3", 576, 48, YELLOW, 48, chequer(24)),
    upright("line-deco-15", 280, 52, hazard_stripes(0, 0, 280, 52)),
    upright("line-deco-16", 300, 56, band(300, 56, GREEN, 60, lambda i: at(0, 0, arrowhead(WHITE)(i), angle=180))),
    stripe("line-deco-12", 1440, 132, comet()),
]
