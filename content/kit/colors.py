"""The palette. Colours are "#rrggbb" strings; nothing is ever pure black."""
INK = "#3b3355"
CREAM = "#fff8e7"
WHITE = "#ffffff"
YELLOW = "#ffc629"
ORANGE = "#ff8a2a"
RED = "#f0483e"
PINK = "#ff8fc0"
PURPLE = "#9b6bea"
BLUE = "#2f9bf0"
TEAL = "#2cc7c0"
GREEN = "#5cc64a"
BROWN = "#b97a48"
SAND = "#f0c987"
STEEL = "#66708a"
SILVER = "#c9d1e0"
GLASS = "#bfeaff"
HAZE = "#d4eeff"


def rgb(color):
    """The three channels, from 0 to 255."""
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def mix(first, second, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(rgb(first), rgb(second)))


def dark(color, amount=.2):
    """The colour in shade."""
    return mix(color, INK, amount)


def light(color, amount=.4):
    """The colour in the sun."""
    return mix(color, WHITE, amount)


def edge_of(color):
    """The outline that goes with a colour."""
    return dark(color, .52)


def hazy(color, distance):
    """The colour of scenery, paler and bluer as `distance` goes from 0 (near) to 1 (lost in the sky)."""
    return mix(color, HAZE, distance)
