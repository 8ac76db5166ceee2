"""Drawings for wherever something is being celebrated."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, WHITE, YELLOW, around, at, ball, dark, ellipse, flat,
                 light, line, path, polar, polygon, rect, solid, tube)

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


def pennant(x, y, colour, size=1):
    """A little flag whose pole stands at (x, y)."""
    return at(x, y, flat("M0 -140Q50 -140 100 -108Q50 -84 0 -80Z", colour, 4) + tube("M0 0V-140", CREAM, 7, 3), size)


def awning(x, y, width, colour):
    """A striped roof with a scalloped hem, 110 high."""
    count = round(width / 140) * 2 + 1
    pitch = width / count
    outline = (f"M{x + 30} {y}H{x + width - 30}l30 76" + f"a{pitch / 2:g} 30 0 0 1 {-pitch:g} 0" * count + "Z")
    stripes = "".join(rect(x + i * pitch, y, pitch, 120, WHITE) for i in range(1, count, 2))
    return solid(outline, colour, foot=0, inside=stripes + rect(x, y + 74, width, 50, INK, opacity=.1))


def ice_cream(flavours):
    """A cone on its tip, 200 high, and a scoop of each colour."""
    wafer = "#eab468"
    grid = line("".join(f"M{x} -200l200 200M{-x} -200l-200 200" for x in range(-200, 80, 44)), dark(wafer), 5)
    scoops = "".join(ball(0, -230 - i * 96, 78 - i * 6, colour) for i, colour in enumerate(flavours))
    return (scoops + solid(polygon([(-76, -200), (76, -200), (0, 16)], 12), wafer, foot=0, inside=grid)
            + ball(10, -216 - len(flavours) * 92, 20, RED, 4))


def sunburst(colour, rays=12, reach=700):
    """Rays round the origin, to set something off."""
    return around(rays, path(polygon([(0, 0), polar(reach, -90 / rays), polar(reach, 90 / rays)]), colour))
