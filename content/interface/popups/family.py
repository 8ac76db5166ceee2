"""The loading curtain, the parental gate and the confetti."""
from kit import (BLUE, GREEN, ORANGE, PINK, RED, YELLOW, Picture, dark, disc, light, line, path, polygon, rect,
                 star_outline)

from . import gate
from .curtain import loading_picture

SCENE = "assets/images/scene"
CONFETTI_SIZE = 72


def streamer(outline, color):
    return line(outline, dark(color, .15), 15) + line(outline, color, 15, stroke_dasharray="22 16")


CONFETTI = (
    streamer("M-24 -24C14 -30 -24 22 6 12S26 10 24 25", RED),
    path(star_outline(0, 2, 34, .5, rounding=4), YELLOW),
    rect(-24, -14, 48, 28, BLUE, 6) + rect(-24, -14, 20, 28, light(BLUE, .3), 6),
    streamer("M-26 14Q-14 -30 0 0T26 -14", GREEN),
    disc(0, 0, 18, PINK) + disc(-5, -6, 6, light(PINK, .6)),
    path(polygon([(0, -26), (26, 20), (-26, 20)], 7), ORANGE),
)


def bake(out):
    out.picture(f"{SCENE}/loading/loading.png", loading_picture())
    out.picture(f"{SCENE}/calculater/base.png", gate.base())
    out.picture(f"{SCENE}/calculater/button.png", gate.key())
    out.picture(f"{SCENE}/calculater/add.png", gate.times())
    out.picture(f"{SCENE}/calculater/equal.png", gate.equals())
    for number, piece in enumerate(CONFETTI, 1):
        out.picture(f"{SCENE}/game/win/ribbon{number}.png", Picture.centred(CONFETTI_SIZE, CONFETTI_SIZE, piece))
