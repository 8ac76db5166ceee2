"""The 22 toy shapes of the matching games, each an outline round the origin that fits a box of `SIZE`."""
from kit import (BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, box_outline, circle_outline, ellipse_outline,
                 gear_outline, polar, polygon, star_outline)

SIZE = 200
R = SIZE / 2


def _regular(sides, turn=-90, radius=R, rounding=14):
    return polygon([polar(radius, turn + i * 360 / sides) for i in range(sides)], rounding)


def _heart():
    return ("M0 78C-40 48 -96 14 -96 -28C-96 -66 -58 -88 -30 -78C-14 -72 -4 -60 0 -50"
            "C4 -60 14 -72 30 -78C58 -88 96 -66 96 -28C96 14 40 48 0 78Z")


def _moon():
    """A crescent: one path of two arcs."""
    top, bottom = polar(92, -62), polar(92, 62)
    return (f"M{top[0]:.1f} {top[1]:.1f}A92 92 0 1 0 {bottom[0]:.1f} {bottom[1]:.1f}"
            f"A74 74 0 1 1 {top[0]:.1f} {top[1]:.1f}Z")


def _cross():
    a, b = 32, 92
    return polygon([(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a), (-b, a),
                    (-b, -a), (-a, -a)], 12)


def _arrow():
    return polygon([(-92, -30), (10, -30), (10, -80), (94, 0), (10, 80), (10, 30), (-92, 30)], 12)


def _half_disc():
    return "M-96 30A96 96 0 0 1 96 30Z"


def _drop():
    return "M0 -96C30 -50 74 -10 74 28C74 72 38 96 0 96S-74 72 -74 28C-74 -10 -30 -50 0 -96Z"


def _house():
    return polygon([(0, -94), (90, -14), (70, -14), (70, 90), (-70, 90), (-70, -14), (-90, -14)], 10)


def _bolt():
    return polygon([(18, -96), (-62, 14), (-6, 14), (-22, 96), (64, -18), (8, -18)], 8)


def _flower():
    return star_outline(0, 0, 98, .6, 6, 34)


def _cloud():
    return ("M-60 60C-96 60 -100 14 -70 2C-78 -40 -26 -60 -6 -32C8 -76 74 -66 70 -18"
            "C104 -14 104 60 62 60Z")


def _trapezoid():
    return polygon([(-56, -66), (56, -66), (96, 66), (-96, 66)], 14)


def _fish():
    return ("M-60 0C-30 -54 40 -54 76 0C40 54 -30 54 -60 0Z"
            "M-62 0L-98 -40V40Z")


SHAPES = [
    ("circle", circle_outline(0, 0, 92), RED),
    ("square", box_outline(-84, -84, 168, 168, 18), BLUE),
    ("triangle", polygon([(0, -92), (96, 76), (-96, 76)], 16), YELLOW),
    ("star", star_outline(0, 8, 100, .46, 5, 8), ORANGE),
    ("heart", _heart(), PINK),
    ("hexagon", _regular(6, 0), TEAL),
    ("diamond", polygon([(0, -98), (74, 0), (0, 98), (-74, 0)], 12), PURPLE),
    ("pentagon", _regular(5), GREEN),
    ("moon", _moon(), YELLOW),
    ("cross", _cross(), RED),
    ("arrow", _arrow(), BLUE),
    ("half_disc", _half_disc(), ORANGE),
    ("oval", ellipse_outline(0, 0, 96, 62), GREEN),
    ("bar", box_outline(-96, -46, 192, 92, 18), PURPLE),
    ("trapezoid", _trapezoid(), TEAL),
    ("gear", gear_outline(0, 0, 96, 22, 8), BLUE),
    ("flower", _flower(), PINK),
    ("cloud", _cloud(), TEAL),
    ("drop", _drop(), BLUE),
    ("house", _house(), RED),
    ("bolt", _bolt(), YELLOW),
    ("fish", _fish(), ORANGE),
]

assert len(SHAPES) == 22
