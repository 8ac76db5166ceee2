"""Things that stand about in levels. Each is drawn to fill its box, so a body without shapes fits it."""
from kit import (BLUE, CREAM, ORANGE, RED, SILVER, STEEL, YELLOW, Picture, ball, block, bolt, dark, disc, edge_of,
                 hazard_stripes, light, line, path, polygon, rect, solid, star_outline)
from scenes import Shelf

SHELF = Shelf("props")
standing, centred = SHELF.standing, SHELF.centred
MARGIN = 6
WOOD = "#e0a55e"


def prop(name, width, height, drawing):
    """Shelves a drawing that fills (0, 0) to (width, height), with room round it for its outline."""
    return SHELF.add(name, Picture(width + 2 * MARGIN, height + 2 * MARGIN, drawing, -MARGIN, -MARGIN), margin=MARGIN)


def _crate(size):
    rim, far = size * .16, size * .84
    panel = (rect(rim, rim, far - rim, far - rim, dark(WOOD, .16), 5)
             + line(f"M{rim + 6} {far - 6}L{far - 6} {rim + 6}", edge_of(WOOD), size * .16 + 8)
             + line(f"M{rim + 6} {far - 6}L{far - 6} {rim + 6}", light(WOOD, .12), size * .16))
    nails = "".join(disc(x, y, 4, edge_of(WOOD)) for x in (rim / 2, size - rim / 2) for y in (rim / 2, size - rim / 2))
    return block(0, 0, size, size, WOOD, 12, inside=panel) + nails


CRATE = prop("crate", 160, 160, _crate(160))
PLANK = prop("plank", 800, 44, block(0, 0, 800, 44, WOOD, 12) + bolt(30, 22) + bolt(770, 22))
GIRDER = prop("girder", 600, 56, block(0, 0, 600, 56, STEEL, 10, inside=hazard_stripes(0, 18, 600, 22, 50)))
TRESTLE = prop("trestle", 170, 130, solid(polygon([(0, 130), (85, -8), (170, 130)], 16), RED, "M44 96L74 46")
               + bolt(85, 40, 11))
BALL = prop("ball", 140, 140, ball(70, 70, 70, BLUE, inside=path(star_outline(70, 72, 50, .5, rounding=6), YELLOW)))
CONE = prop("cone", 110, 140, solid(polygon([(14, 124), (42, 0), (68, 0), (96, 124)], 9), ORANGE,
                                    inside=rect(0, 46, 110, 34, CREAM), foot=0) + block(0, 118, 110, 22, ORANGE, 8))
BARREL = prop("barrel", 130, 170, block(4, 0, 122, 170, RED, 18) + block(0, 40, 130, 18, SILVER, 8, 5)
              + block(0, 112, 130, 18, SILVER, 8, 5))
