"""The coin: it spins and bobs in a soft glow, and bursts into stars when it is collected."""
import math

from kit import (CREAM, ORANGE, YELLOW, Picture, arc, at, circle_outline, dark, disc, light, line, path, polar,
                 radial_gradient, rect, star_outline, stroke)

from .. import EASE_IN, EASE_OUT, LEVEL_FOLDER, Skeleton
from . import COIN_SIZE

RADIUS = 65
THICKNESS = 18
SPIN_TIME = 2.4
KEYS_PER_HALF_TURN = 12
STARS = 6
RIM = dark(ORANGE, .35)


def face():
    """Round the origin, 130 across."""
    star = star_outline(0, 0, 40, .5, rounding=5)
    return (disc(0, 0, RADIUS - 3, ORANGE, **stroke(RIM, 6)) + disc(0, -2, 50, YELLOW) + at(0, 4, path(star, ORANGE))
            + path(star, CREAM) + line(arc(0, 0, 56, 200, 250), light(ORANGE, .6), 5))


def _spin(animation):
    """The coin lingers face on, so that it can be told for a coin at any glance."""
    shares = [i / KEYS_PER_HALF_TURN for i in range(KEYS_PER_HALF_TURN + 1)]
    turns = [(share * SPIN_TIME / 2 + half * SPIN_TIME / 2, math.pi * share - .22 * math.sin(2 * math.pi * share))
             for half in (0, 1) for share in shares[half:]]
    for bone, side in (("front", 1), ("back", -1)):
        animation.scale(bone, *((time, (round(max(abs(math.cos(angle)), .05), 3), 1)) for time, angle in turns),
                        curve={})
        animation.move(bone, *((time, (round(side * THICKNESS / 2 * math.sin(angle) * math.copysign(1, math.cos(angle)),
                                             2), 0))
                               for time, angle in turns), curve={})
    animation.scale("edge", *((time, (round(abs(math.sin(angle)), 3), 1)) for time, angle in turns), curve={})
    animation.move("coin", (0, (0, 8)), (SPIN_TIME / 2, (0, -8)), (SPIN_TIME, (0, 8)))


def _collect(animation):
    animation.move("coin", (0, (0, 0), EASE_OUT), (.35, (0, -190)))
    animation.scale("coin", (0, 1), (.14, 1.35, EASE_IN), (.4, 0))
    animation.fade("glow", (0, 1), (.2, 0))
    for i in range(STARS):
        star = f"star{i}"
        animation.show(star, (0, "star"), (.55, None))
        animation.move(star, (0, (0, 0), EASE_OUT), (.55, polar(190, 360 * i / STARS - 60)))
        animation.scale(star, (0, .4), (.15, 1.1, EASE_IN), (.55, 0))
        animation.turn(star, (0, 0), (.55, 150), curve={})


def coin():
    skeleton = Skeleton(f"{LEVEL_FOLDER}/coin")
    side = 2 * RADIUS + 6
    glow = radial_gradient(circle_outline(0, 0, COIN_SIZE[0] / 2), (CREAM, .9), (CREAM, .5), (CREAM, .1), (CREAM, 0))
    skeleton.slot("glow", "root", Picture.centred(*COIN_SIZE, glow))
    skeleton.bone("coin", 0, 0)
    for name, picture in (("back", Picture.centred(side, side, disc(0, 0, RADIUS, RIM))),
                          ("edge",
                           Picture.centred(THICKNESS, side, rect(-THICKNESS, -RADIUS, 2 * THICKNESS, 2 * RADIUS, RIM))),
                          ("front", Picture.centred(side, side, face()))):
        skeleton.slot(name, skeleton.bone(name, 0, 0, "coin"), picture)
    star = Picture.centred(56, 56, path(star_outline(0, 0, 25, .5, rounding=4), YELLOW, **stroke(ORANGE, 4)))
    for i in range(STARS):
        skeleton.slot(f"star{i}", skeleton.bone(f"star{i}", 0, 0), {"star": star}, hidden=True)
    _spin(skeleton.animation("spin"))
    _collect(skeleton.animation("collect"))
    return skeleton
