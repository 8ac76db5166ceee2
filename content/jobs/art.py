"""The pictures of the set pieces."""
import random

from kit import (CREAM, GREEN, INK, RED, SAND, SILVER, STEEL, WHITE, YELLOW, Picture, around, at, ball, block, bolt,
                 dark, disc, edge_of, light, line, mix, path, polar, polygon, rect, solid)
from props import WOOD
from scenes import Shelf

SHELF = Shelf("jobs")
MARGIN = 6
BRICK = "#e2694a"
BRICK_SIZE = 80
"""Walls are made of squares of this size, and break into them."""


def _shelve(name, width, height, drawing):
    return SHELF.add(name, Picture(width + 2 * MARGIN, height + 2 * MARGIN, drawing, -MARGIN, -MARGIN), margin=MARGIN)


def masonry(columns, rows, colour):
    """Two courses of bricks to a square, so that every piece that breaks off shows whole ones."""
    rng, size, course = random.Random(columns * 100 + rows), BRICK_SIZE, BRICK_SIZE // 2
    width, height = columns * size, rows * size
    body = rect(0, 0, width, height, dark(colour, .3))
    for row in range(2 * rows):
        for x in range(-(row % 2) * course, width, size):
            shade = mix(colour, rng.choice([WHITE, YELLOW, INK]), rng.uniform(0, .12))
            body += (rect(x + 3, row * course + 3, size - 6, course - 6, dark(shade, .12), 7)
                     + rect(x + 3, row * course + 3, size - 6, course - 12, shade, 7)
                     + rect(x + 12, row * course + 8, rng.randint(16, 40), 5, light(shade, .35), 3))
    return Picture(width, height, body + line(f"M3 3H{width - 3}V{height - 3}H3Z", edge_of(colour), 6))


def bay(width, height, arrow=True):
    """A dashed frame, and an `arrow` that points into it."""
    frame = polygon([(8, 8), (width - 8, 8), (width - 8, height - 8), (8, height - 8)], 30)
    dashes = "".join(line(frame, colour, pen, stroke_dasharray="44 40") for colour, pen in ((INK, 16), (YELLOW, 9)))
    head = polygon([(-22, -60), (22, -60), (22, -6), (58, -6), (0, 60), (-58, -6), (-22, -6)], 9)
    return Picture(width, height, path(frame, WHITE, opacity=.35) + dashes
                   + (at(width / 2, height / 2, solid(head, YELLOW), min(1, height / 220)) if arrow else ""))


def _arrow(way):
    """Pointing down, or up when `way` is -1."""
    arrow = polygon([(-24, -62 * way), (24, -62 * way), (24, -6 * way), (60, -6 * way), (0, 64 * way),
                     (-60, -6 * way), (-24, -6 * way)], 9)
    return Picture.centred(130, 140, solid(arrow, GREEN, "M-10 -48V-10" if way > 0 else "M-10 8V36", 10))


POINTERS = {"down": SHELF.add("pointer", _arrow(1)), "up": SHELF.add("pointer-up", _arrow(-1))}
"""What shows where a job is to be done."""


def frame(length, height):
    """What a conveyor's belt runs round."""
    rivets = "".join(bolt(x, height / 2, 9) for x in range(140, int(length) - 100, 140))
    return Picture(length, height, block(4, 4, length - 8, height - 8, YELLOW, 16) + rivets)


def _charge():
    burst = polygon([polar(40 if i % 2 else 21, i * 22.5) for i in range(16)], 3)
    sticks = "".join(block(x, 0, 50, 150, RED, 16) for x in (0, 50, 100))
    straps = "".join(rect(-2, y, 154, 14, INK, 5) for y in (20, 116))
    return sticks + straps + at(75, 75, solid(burst, YELLOW, foot=0, edge=4) + disc(0, 0, 11, CREAM))


def _wheel(radius):
    return ball(radius, radius, radius, STEEL) + at(radius, radius, around(5, disc(0, -radius * .58, radius * .15, INK))
                                                    + bolt(0, 0, radius * .24))


CHARGE = _shelve("charge", 150, 150, _charge())
SLAT = _shelve("slat", 110, 40, block(0, 0, 110, 40, WOOD, 12) + disc(55, 20, 6, edge_of(WOOD)))
POST = _shelve("post", 56, 520, block(0, 0, 56, 520, dark(WOOD, .12), 18)
               + "".join(block(-2, y, 60, 16, SAND, 8, 4) for y in (34, 52)))
DRUM = _shelve("drum", 120, 120, _wheel(60))
BELT_LINK = SHELF.add("belt-link", Picture(44, 22, rect(0, 0, 44, 22, INK, 9) + rect(13, 3, 18, 7, STEEL, 3)))


def _rope():
    strands = "".join(line(f"M{x} 17L{x + 12} 5", dark(SAND, .25), 3.5) for x in range(-6, 70, 16))
    return Picture(64, 22, rect(0, 0, 64, 22, edge_of(SAND)) + rect(0, 4, 64, 14, SAND) + strands)


def _chain(links, colour=SILVER):
    """Flat links and links on edge, in turn; it repeats without a seam."""
    ring = polygon([(12, 8), (60, 8), (60, 32), (12, 32)], 12)
    flat = line(ring, edge_of(colour), 14) + line(ring, colour, 7)
    on_edge = line("M-18 20H18", edge_of(colour), 15) + line("M-18 20H18", light(colour, .3), 7)
    return Picture(72 * links, 40, "".join(at(72 * i, 0, flat) for i in range(links))
                   + "".join(at(72 * i, 0, on_edge) for i in range(links + 1)))


ROPES = {"rope": _rope(), "chain": _chain(1),
         "cable": Picture(64, 12, rect(0, 0, 64, 12, INK) + rect(0, 3, 64, 3, STEEL))}
"""By the name that the `rope` and `belt` actions know them by."""

COUPLINGS = {"chain": _chain(3), "chain1": _chain(3, YELLOW),
             "chain2": Picture(216, 56, block(10, 16, 196, 24, STEEL, 8)
                               + ball(28, 28, 22, RED) + ball(188, 28, 22, RED))}
"""What joins the carriages of a train."""
