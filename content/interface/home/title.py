"""The app's name, in Latin and in Chinese lettering, standing on a girder."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW, Picture, at, ball, bolt,
                 box_outline, dark, disc, edge_of, faces, gear_outline, hazard_stripes, light, line, path, rect, solid)
from kit.lettering import GLYPHS, lettering

SIZE = (1640, 640)
GIRDER_Y = 218
TYRE = "#4a4268"

# "Brick construction vehicles", each character as the strokes of a round pen in a box of 100.
_GRAIN = "M38 4L8 12M2 36H41M22 10V100M21 42Q15 62 0 76M26 54L39 66"
CHINESE = (
    _GRAIN + "M58 10H96V52H58ZM68 74L54 98M86 74L100 98",
    "M4 28H96M50 0V100M48 32Q34 66 2 84M52 32Q66 66 98 84",
    "M12 12H88M50 12V92M2 92H98",
    _GRAIN + "M59 4H96V31H59ZM56 54H99M60 76H95M52 99H102M77 54V99",
    "M8 20H92M44 0L20 52H86M54 38V102M2 79H98",
)
CHINESE_PEN = 13


def wheel_letter(colour):
    """An O that is a wheel with a face, round the origin and as high as a letter of 130."""
    return (solid(gear_outline(0, 0, 70, 8, 14, 3), TYRE, foot=5, edge=4) + ball(0, 0, 45, colour, 4)
            + at(0, -6, faces.face("grin"), .8))


def _word(text, colours, height, jaunt):
    """Letters that lean and hop a little, on one cream border."""
    scale = height / 130
    widths = [(140 if letter == "O" else GLYPHS[letter][0] + 30) + 7 for letter in text]
    x, border, letters = -sum(widths) / 2, "", ""
    for index, (letter, width, colour) in enumerate(zip(text, widths, colours)):
        side = (-1) ** index
        centre, angle = x + width / 2, jaunt * side
        if letter == "O":
            border += disc(centre, 0, 84, CREAM)
            letters += at(centre, 0, wheel_letter(colour), angle=2 * angle)
        else:
            border += at(centre, 0, lettering(letter, CREAM, 130, plain=True, rim=CREAM), angle=angle)
            letters += at(centre, 0, lettering(letter, colour, 130), angle=angle)
        x += width
    return at(0, 0, _with_shadow(border) + letters, scale)


def _with_shadow(border):
    return at(0, 7, f'<g opacity=".22">{border.replace(CREAM, INK)}</g>') + border


def _character(strokes, colour):
    return (line(strokes, edge_of(colour), CHINESE_PEN + 6) + line(strokes, dark(colour, .18), CHINESE_PEN)
            + at(0, -1.3, line(strokes, colour, CHINESE_PEN - 2.6))
            + at(-1.5, -2.5, line(strokes, light(colour, .55), 2.6, stroke_dasharray="12 900")))


def _girder(half):
    outline = box_outline(-half, GIRDER_Y, 2 * half, 62, 20)
    return (at(0, 12, path(outline, INK, opacity=.22))
            + solid(outline, YELLOW, foot=0, edge=8, inside=hazard_stripes(-half, GIRDER_Y, 2 * half, 62, 84))
            + bolt(-half + 34, GIRDER_Y + 31, 14) + bolt(half - 34, GIRDER_Y + 31, 14))


def _maker():
    hat = at(-190, -252, faces.hard_hat(), 1.05, -16)
    return at(0, -196, _word("VESU", (RED, ORANGE, GREEN, BLUE), 165, 4)) + hat


def latin():
    name = _word("DOZOMAT", (RED, YELLOW, BLUE, YELLOW, GREEN, ORANGE, PURPLE), 236, 3)
    return Picture.centred(*SIZE, _girder(790) + _maker() + at(0, 78, name))


def chinese():
    def row(draw):
        return "".join(at((index - 2) * 132, 0, at(-50, -50, draw(strokes, colour)), angle=3 * (-1) ** index)
                       for index, (strokes, colour) in enumerate(zip(CHINESE, (RED, ORANGE, GREEN, BLUE, PURPLE))))

    border = row(lambda strokes, _: line(strokes, CREAM, CHINESE_PEN + 26) + rect(14, 14, 72, 72, CREAM))
    return Picture.centred(*SIZE, _girder(790) + _maker() + at(0, 72, _with_shadow(border) + row(_character), 2.15))


def cloud(puffs, width, height):
    """A heap of (x, y, radius) puffs on a flat base."""
    def heap(colour):
        return (rect(10 - width / 2, height / 2 - 96, width - 20, 86, colour, 43)
                + "".join(disc(x, y, radius, colour) for x, y, radius in puffs))

    return Picture.centred(width, height, heap("#e2f1ff") + at(-2, -10, heap(WHITE), (.98, .94)))
