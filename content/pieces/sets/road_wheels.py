"""Wheels. The app rolls each as a disc as wide as its picture, so the tread reaches the picture's edge."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SAND, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 Picture, arc, around, at, bolt, circle_outline, dark, disc, edge_of, ellipse, ellipse_outline, faces,
                 flat, gear_outline, light, line, path, polar, polygon, star_outline)
from skeletons.wheels.components import components
from skeletons.wheels.treads import treads

from ..fittings import RUBBER
from ..piece import Piece
from ..tabs import TIRE

PICTURE_SIZE = 420
RADIUS = 120  # in the drawings below, and about what a new wheel shows at
GROOVE = dark(RUBBER, .9)


def ring(radius, color, edge=5):
    return flat(circle_outline(0, 0, radius), color, edge)


def _sidewall(radius):
    return disc(0, 0, radius, light(RUBBER, .12)) + disc(0, 0, radius - 12, GROOVE)


def road_tyre(wall=88):
    return ring(RADIUS - 3, RUBBER) + around(24, line("M-3 -114L3 -102", light(RUBBER, .22), 5)) + _sidewall(wall)


def lugged_tyre(lugs=14, depth=14, wall=86):
    return (flat(gear_outline(0, 0, RADIUS - 3, depth, lugs, 5), RUBBER, 5)
            + around(lugs, line("M-7 -108H7", light(RUBBER, .2), 6)) + _sidewall(wall))


def tractor_tyre():
    lug = flat(polygon([(-6, -117), (16, -116), (2, -84), (-18, -84)], 5), light(RUBBER, .16), 4)
    return ring(RADIUS - 11, RUBBER) + around(14, lug) + _sidewall(80)


def slick_tyre(color):
    return ring(RADIUS - 3, RUBBER) + around(2, line(arc(0, 0, 100, 0, 110), color, 7)) + _sidewall(90)


def cap(radius=17, color=SILVER):
    return ring(radius, color, 4) + disc(0, 0, radius * .4, light(color, .6))


def dish(color, radius=66, bolts=6):
    """A pressed steel hub."""
    return (ring(radius, color) + disc(0, 0, radius * .8, dark(color, .2)) + disc(0, 0, radius * .68, color)
            + around(bolts, bolt(0, -radius * .48, radius * .095)) + cap(radius * .25))


def spoked(color, count, spoke, radius=76):
    return (ring(radius, color) + disc(0, 0, radius - 11, GROOVE) + around(count, spoke)
            + line(circle_outline(0, 0, radius - 6), color, 9) + cap(18, color))


def holed(color, count, radius=70):
    return ring(radius, color) + around(count, disc(0, -radius * .62, radius * .19, dark(color, .7))) + cap(20)


def open_wheel(rim, spokes, count):
    spoke = line("M0 -20V-100", edge_of(spokes), 20) + line("M0 -20V-100", spokes, 12)
    return (around(count, spoke) + flat(circle_outline(0, 0, RADIUS - 3) + circle_outline(0, 0, 90), spokes, 5)
            + flat(circle_outline(0, 0, RADIUS - 3) + circle_outline(0, 0, 106), rim, 5) + ring(32, spokes)
            + cap(15, rim))


def watermelon():
    pip = path("M0 -70Q11 -52 0 -48Q-11 -52 0 -70Z", INK)
    return (ring(RADIUS - 3, GREEN) + disc(0, 0, 103, "#e6f7c4") + disc(0, 0, 92, "#ff6070") + around(9, pip)
            + at(0, 0, around(4, pip, 20), .55))


def doughnut():
    icing = polygon([polar(104 if i % 2 else 88, i * 18) for i in range(20)], 30)
    sprinkles = "".join(at(*polar(56 + i % 2 * 20, i * 24), line("M-6 0H6", (WHITE, YELLOW, TEAL)[i % 3], 7),
                           angle=i * 67)
                        for i in range(15))
    return (ring(RADIUS - 3, SAND) + flat(icing, PINK, 4) + sprinkles + ring(34, SAND, 4)
            + disc(0, 0, 22, dark(BROWN, .4)))


def orange_slice():
    segment = path(polygon([(0, -8), (-32, -88), (0, -96, 30), (32, -88)], 12), "#ffab3d")
    return ring(RADIUS - 3, ORANGE) + disc(0, 0, 104, CREAM) + around(8, segment + ellipse(0, -62, 4, 10, CREAM))


def football():
    def pentagon(radius):
        return path(polygon([polar(radius, i * 72 - 90) for i in range(5)], 4), RUBBER)

    patch = line("M0 -36V-74", RUBBER, 5) + path("M0 -72L36 -96L30 -113Q0 -121 -30 -113L-36 -96Z", RUBBER)
    return ring(RADIUS - 3, WHITE) + pentagon(42) + around(5, patch + line("M36 -96L80 -64", RUBBER, 5))


def peppermint():
    swirl = path("M0 0Q-44 -56 0 -115A115 115 0 0 1 57 -100Q-6 -66 0 0Z", RED)
    return (ring(RADIUS - 3, WHITE) + around(6, swirl) + line(circle_outline(0, 0, RADIUS - 3), edge_of(RED), 5)
            + cap(12))


def pizza():
    toppings = around(5, flat(circle_outline(0, -62, 19), RED, 3)) + around(5, ellipse(0, -70, 7, 13, GREEN), 36)
    return (ring(RADIUS - 3, "#e8a860") + disc(0, 0, 99, RED) + disc(0, 0, 92, "#ffdf6b") + toppings
            + flat(circle_outline(0, 0, 19), RED, 3))


def cog():
    return (flat(gear_outline(0, 0, RADIUS - 3, 20, 12, 5), TEAL, 5) + disc(0, 0, 78, dark(TEAL, .2))
            + around(6, disc(0, -54, 15, dark(TEAL, .65))) + ring(30, TEAL) + cap(14))


def rainbow():
    bands = zip((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE), range(0, 360, 60))
    return road_tyre(96) + "".join(line(arc(0, 0, 52, start, start + 61), color, 62, stroke_linecap="butt")
                                   for color, start in bands) + cap(24, WHITE)


def wheel(style, body):
    picture = Picture.centred(PICTURE_SIZE, PICTURE_SIZE, at(0, 0, body, (PICTURE_SIZE / 2 - 1) / RADIUS))
    return Piece(f"equips-tire-{style}-3", TIRE, lambda paint: picture)


def from_skeletons(kind, skeletons):
    """The vehicle finds the skeleton by the end of the piece's name."""
    return [Piece(f"equips-tire-{kind}-{skeleton.name}", TIRE, lambda paint, picture=skeleton.picture(): picture)
            for skeleton in skeletons]


PIECES = [
    wheel(1, lugged_tyre() + dish(YELLOW)),
    wheel("grey", road_tyre() + dish(SILVER, 70, 8)),
    wheel(2, tractor_tyre() + dish(RED, 62, 5)),
    *from_skeletons("tread", treads()),
    wheel(3, slick_tyre(YELLOW) + spoked(SILVER, 5, path(polygon([(-14, 0), (-8, -70), (8, -70), (14, 0)]), SILVER))),
    wheel(4, lugged_tyre(10, 20, 78) + ring(60, GREEN) + flat(star_outline(0, 0, 52, rounding=5), CREAM, 4) + cap(12)),
    wheel(5, road_tyre(92) + holed(BLUE, 6, 74)),
    *from_skeletons("component", components()),
    wheel(7, road_tyre() + disc(0, 0, 90, CREAM) + ring(62, RED) + ring(40, SILVER)
          + around(3, line("M0 -10V-28", STEEL, 6))),
    wheel(8, slick_tyre(RED) + spoked(YELLOW, 8, line("M0 0V-40L-14 -68M0 -40L14 -68", YELLOW, 7))),
    wheel(9, lugged_tyre(22, 9, 92) + ring(74, ORANGE) + around(12, bolt(0, -60, 5))
          + around(4, path(polygon([(0, -20), (-20, -46), (20, -46)], 7), dark(ORANGE, .7))) + cap()),
    wheel(10, road_tyre(92) + spoked(PURPLE, 6, path("M0 0Q-34 -34 -4 -70H20Q-12 -40 14 0Z", PURPLE), 78)),
    wheel(11, open_wheel(STEEL, BROWN, 8)),
    wheel(12, open_wheel(SILVER, RED, 12)),
    wheel(13, lugged_tyre(18, 10, 94) + ring(76, YELLOW) + at(0, -16, faces.face("grin"), 1.45)),
    wheel(14, road_tyre(96) + disc(0, 0, 84, TEAL) + around(8, flat(ellipse_outline(0, -50, 19, 30), WHITE, 3))
          + ring(27, YELLOW, 4)),
    wheel(15, rainbow()),
    wheel(16, cog()),
    wheel(17, watermelon()),
    wheel(18, doughnut()),
    wheel(19, orange_slice()),
    wheel(20, football()),
    wheel(21, peppermint()),
    wheel(22, pizza()),
    wheel(23, ring(RADIUS - 3, STEEL) + around(16, bolt(0, -102, 6)) + ring(84, YELLOW)
          + around(9, path("M0 -82L28 -77L4 -52L-14 -50Z", INK)) + dish(STEEL, 54, 4)),
    wheel(24, lugged_tyre(28, 8, 94) + ring(76, light(BLUE, .2))
          + around(6, line("M0 0V-60M-14 -52L0 -38L14 -52", WHITE, 8)) + cap(13, WHITE)),
]
