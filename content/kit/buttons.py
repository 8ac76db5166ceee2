"""Round, cream-rimmed buttons. Green goes, blue navigates, orange works the machine, red deletes."""
from .colors import BLUE, CREAM, GREEN, INK, ORANGE, RED, dark, light
from .outlines import arc, circle_outline
from .picture import Picture
from .signs import SIGNS, sign
from .svg import at, clipped, disc, line

GO, NAVIGATE, WORK, DELETE = GREEN, BLUE, ORANGE, RED


def button_face(color, symbol="", pressed=False):
    """A button round the origin that fills a box of 200, shadow included. `symbol` is a sign's name or a drawing."""
    if symbol in SIGNS:
        symbol = at(0, 5, sign(symbol, dark(color, .28))) + sign(symbol)
    top = dark(color, .1) if pressed else color
    dome = disc(0, 0, 80, dark(color, .22)) + clipped(circle_outline(0, 0, 80), disc(0, 7 if pressed else -9, 80, top))
    shine = "" if pressed else line(arc(0, 0, 67, 208, 248), light(color, .55), 7)
    face = disc(0, 0, 93, CREAM) + dome + shine + at(0, 1 if pressed else -4, symbol, .8)
    return disc(0, 6, 93, INK, opacity=.24) + at(0, 3 if pressed else -3, face)


def button(color, symbol="", size=200, pressed=False):
    """The picture of a button, `size` pixels square."""
    return Picture.centred(size, size, at(0, 0, button_face(color, symbol, pressed), size / 200))
