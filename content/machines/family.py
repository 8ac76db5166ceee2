"""Writes the rigs and their tags. Their stickers are pieces: see pieces/sets/machines.py."""
from kit import YELLOW, Picture, rect

from .catalogue import all_rigs
from .indicators import COLOURS, tag

CELL, COLUMNS = (660, 520), 3


def bake(out):
    rigs = all_rigs()
    for rig in rigs:
        rig.bake(out)
    for number in range(1, len(COLOURS) + 1):
        tag(number).bake(out, sheet=False)
    out.preview("machines-at-rest", lambda: _sheet(rigs))


def _sheet(rigs):
    width, height = CELL
    size = width * COLUMNS, height * -(-len(rigs) // COLUMNS)
    cells = "".join(rig.picture(YELLOW).fitted(width * (i % COLUMNS + .5), height * (i // COLUMNS + .5), *CELL)
                    for i, rig in enumerate(rigs))
    return Picture(*size, rect(0, 0, *size, "#bfe6ff") + cells)
