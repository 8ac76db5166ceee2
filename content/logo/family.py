"""The maker's mark, shown on white while the app starts."""
from kit import BLUE, GREEN, ORANGE, RED, Picture, at, dark, edge_of, light, line

WIDTH, HEIGHT = 369, 161  # content units
SHARPNESS = 2  # pixels to a unit
PEN = 19

# (left edge, tilt in degrees, colour, the pen's path with the baseline at 0)
LETTERS = (
    (22, -3, RED, "M0 -104L38 0L76 -104"),
    (112, 2, ORANGE, "M2 -38H58C60 -84 0 -84 0 -35C0 2 34 7 53 -5"),
    (206, -2, GREEN, "M46 -63C28 -77 1 -68 2 -52C3 -33 49 -39 49 -18C49 2 18 5 0 -8"),
    (289, 2, BLUE, "M0 -68V-28C0 10 56 10 56 -30M56 -68V0"),
)
BASELINE = 133


def letter(outline, color):
    return (line(outline, edge_of(color), PEN + 8) + line(outline, dark(color, .18), PEN)
            + at(0, -2, line(outline, color, PEN - 4))
            + at(-3, -4, line(outline, light(color, .55), 4, stroke_dasharray="16 900")))


def bake(out):
    word = "".join(at(left, BASELINE, letter(outline, color), angle=tilt) for left, tilt, color, outline in LETTERS)
    logo = Picture(WIDTH, HEIGHT, word)
    out.picture("assets/images/logo/logo.png", logo.scaled(SHARPNESS))
