"""Chunky drawn capitals and digits: each is the path of a fat round pen, so no font is needed."""
from .colors import dark, edge_of, light
from .svg import at, line

HEIGHT = 100  # of the pen's path; the ink reaches half a pen further on every side
PEN = 30
SPACING = 12

# character: (width, path)
GLYPHS = {
    "A": (76, "M0 100L32 4Q38 -4 44 4L76 100M12 72H64"),
    "B": (62, "M0 48H30C66 48 66 0 30 0H0V100H34C72 100 72 48 30 48"),
    "C": (72, "M72 14C44 -16 0 4 0 50S44 116 72 86"),
    "D": (70, "M0 0V100H24C86 100 86 0 24 0Z"),
    "E": (56, "M56 0H0V100H56M0 50H44"),
    "F": (56, "M56 0H0V100M0 52H44"),
    "G": (78, "M70 10C40 -14 0 6 0 50C0 112 82 116 78 56H48"),
    "H": (66, "M0 0V100M66 0V100M0 50H66"),
    "I": (40, "M0 0H40M20 0V100M0 100H40"),
    "J": (54, "M24 0H54V68C54 108 6 108 0 78"),
    "K": (64, "M0 0V100M60 0L4 56M26 42L64 100"),
    "L": (54, "M0 0V100H54"),
    "M": (88, "M0 100V0L44 62L88 0V100"),
    "N": (68, "M0 100V0L68 100V0"),
    "O": (82, "M41 0C96 0 96 100 41 100S-14 0 41 0Z"),
    "P": (62, "M0 100V0H30C73 0 73 58 30 58H0"),
    "Q": (84, "M41 0C96 0 96 100 41 100S-14 0 41 0ZM54 72L84 102"),
    "R": (64, "M0 100V0H30C72 0 72 55 30 55H0M32 56L64 100"),
    "S": (62, "M58 10C34 -10 2 2 3 26C4 56 62 42 62 74C62 102 22 108 0 87"),
    "T": (72, "M0 0H72M36 0V100"),
    "U": (68, "M0 0V62C0 113 68 113 68 62V0"),
    "V": (74, "M0 0L37 100L74 0"),
    "W": (112, "M0 0L24 100L56 24L88 100L112 0"),
    "X": (68, "M0 0L68 100M68 0L0 100"),
    "Y": (70, "M0 0L35 54L70 0M35 54V100"),
    "Z": (64, "M0 0H64L0 100H64"),
    "0": (66, "M33 0C77 0 77 100 33 100S-11 0 33 0Z"),
    "1": (34, "M0 22L32 0V100"),
    "2": (62, "M2 20C12 -10 62 -6 58 30C56 52 22 70 2 100H62"),
    "3": (60, "M4 10C40 -18 82 34 26 48C90 52 52 126 0 90"),
    "4": (74, "M56 100V0L0 72H74"),
    "5": (60, "M54 0H10L5 44C78 22 78 126 0 92"),
    "6": (64, "M52 2C18 -4 0 26 0 64C0 112 64 112 64 70C64 34 10 34 1 64"),
    "7": (62, "M0 0H62L22 100"),
    "8": (64, "M32 46C-4 46 -4 0 32 0S68 46 32 46C-11 46 -11 100 32 100S75 46 32 46Z"),
    "9": (64, "M12 98C46 104 64 74 64 36C64 -12 0 -12 0 30C0 66 54 66 63 36"),
    "!": (0, "M0 0V56M0 99V100"),
    "?": (56, "M0 18C10 -12 62 -4 55 28C52 44 28 42 28 58M28 99V100"),
    "+": (60, "M0 52H60M30 22V82"),
    "-": (44, "M0 54H44"),
    "=": (56, "M0 32H56M0 74H56"),
    "x": (48, "M0 30L48 80M48 30L0 80"),
    "/": (40, "M40 0L0 100"),
    ":": (0, "M0 29V30M0 79V80"),
    ".": (0, "M0 99V100"),
    " ": (10, ""),
}


def lettering_width(text, height=HEIGHT):
    """The width of the ink."""
    return (sum(GLYPHS[character][0] + PEN + SPACING for character in text) - SPACING) * height / (HEIGHT + PEN)


def lettering(text, color, height=HEIGHT, plain=False, rim=None):
    """Text centred on the origin, `height` tall. `color` may be a list, which the letters take in turn.

    `plain` leaves out outline and shading; `rim` is the colour of a broad border round the whole.
    """
    colors = [color] if isinstance(color, str) else color
    x = PEN / 2 - lettering_width(text, HEIGHT + PEN) / 2
    behind = letters = ""
    for index, character in enumerate(text):
        width, outline = GLYPHS[character]
        paint = colors[index % len(colors)]
        if rim:
            behind += at(x, -HEIGHT / 2, line(outline, rim, PEN + 30))
        letters += at(x, -HEIGHT / 2, line(outline, paint, PEN) if plain else _shaded(outline, paint))
        x += width + PEN + SPACING
    return at(0, 0, behind + letters, height / (HEIGHT + PEN))


def _shaded(outline, color):
    return (line(outline, edge_of(color), PEN + 9) + line(outline, dark(color, .18), PEN)
            + at(0, -2.5, line(outline, color, PEN - 5))
            + at(-4, -6, line(outline, light(color, .55), 5, stroke_dasharray="22 900")))
