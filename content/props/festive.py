"""Drawings for wherever something is being celebrated."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, WHITE, YELLOW, at, dark, ellipse, light, line, path,
                 polygon, rect)

PARTY_COLOURS = (RED, YELLOW, BLUE, GREEN, PINK, ORANGE)


def bunting(x, y, length, count, size=1):
    """A sagging line of pennants from (x, y) to the right."""
    sag = length * .09
    body = ""
    for i in range(count):
        share = (i + .5) / count
        colour = PARTY_COLOURS[i % len(PARTY_COLOURS)]
        pennant = path(polygon([(-34, 0), (34, 0), (0, 84)], 7), colour) + rect(-31, 0, 62, 12, dark(colour, .15), 4)
        body += at(x + length * share, y + 4 * sag * share * (1 - share), pennant, size, 20 * (1 - 2 * share))
    return body + line(f"M{x} {y}q{length / 2} {2 * sag} {length} 0", CREAM, 7 * size)


def party_balloon(colour, string=200):
    """Its string ends at the origin."""
    top = -string - 62
    return (line(f"M0 0Q-16 {-string / 2} 0 {-string}", CREAM, 4)
            + path(f"M0 {-string - 8}l12 20h-24Z", dark(colour, .15))
            + ellipse(0, top, 52, 62, dark(colour, .15)) + ellipse(-3, top - 5, 48, 56, colour)
            + at(-20, top - 26, ellipse(0, 0, 9, 17, light(colour, .6)), angle=30))


def chequers(x, y, columns, rows, size):
    return rect(x, y, columns * size, rows * size, WHITE) + "".join(
        rect(x + column * size, y + row * size, size, size, INK)
        for column in range(columns) for row in range(rows) if (column + row) % 2)
