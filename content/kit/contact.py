"""Drawing contact sheets, which are for people to look at and never reach the app."""
import math
from html import escape

from .colors import INK
from .picture import Picture
from .svg import element, rect

PAPER = "#cfe3f0"
LABEL_HEIGHT = 20


def baked(path, x, y, width, height):
    """A baked picture of any family, by its resource path. Works only in previews."""
    return element("image", href=f"baked:{path}", x=x, y=y, width=width, height=height, preserveAspectRatio="none")


def contact_sheet(items, columns=12, cell=160):
    """A grid of (label, Picture) pairs, each shrunk to fit its cell."""
    pitch = cell + LABEL_HEIGHT
    width, height = min(columns, len(items)) * cell, math.ceil(len(items) / columns) * pitch
    body = rect(0, 0, width, height, PAPER)
    for index, (label, picture) in enumerate(items):
        x, y = (index % columns + .5) * cell, index // columns * pitch
        body += picture.fitted(x, y + cell / 2, min(cell - 10, picture.width), min(cell - 10, picture.height))
        body += element("text", escape(label[-cell // 6:]), x=x, y=y + cell + 11, fill=INK, font_size=11,
                        font_family="sans-serif", text_anchor="middle")
    return Picture(width, height, body)
