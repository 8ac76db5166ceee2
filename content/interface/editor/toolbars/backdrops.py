"""What the palettes lie on: a cream tray under a striped rail, and on tablets a blue ledge for the tabs.

The app stretches these to the width of the screen, and adds 30 to the height of each backdrop and of the strip.
"""
from kit import CREAM, INK, YELLOW, Picture, box_outline, dark, edge_of, gradient, hazard_stripes, light, mix, rect

TABLET, PHONE = "assets/psd/select_cards/images", "assets/psd/select_cards2/images"
WIDTH = 2732
LEDGE = "#3d8fe0"
STRIP_HEIGHT, LEDGE_HEIGHT = 290, 160  # on a tablet's screen
PHONE_STRIP_HEIGHT = 344
ADDED = 30
RAIL_HEIGHT = 36


def rail():
    """The top of a backdrop, under a soft shadow."""
    shadow = gradient(box_outline(0, 0, WIDTH, 8), (INK, 0), (INK, .16))
    stripes = hazard_stripes(0, 8, WIDTH, RAIL_HEIGHT - 8, 72, (YELLOW, mix(YELLOW, INK, .72)))
    edges = rect(0, 8, WIDTH, 3, edge_of(YELLOW)) + rect(0, RAIL_HEIGHT - 4, WIDTH, 4, edge_of(YELLOW))
    return Picture(WIDTH, RAIL_HEIGHT, shadow + stripes + edges)


def tray(height, shade=26):
    return rect(0, 0, WIDTH, height, CREAM) + gradient(box_outline(0, 0, WIDTH, shade), dark(CREAM, .1), CREAM)


def tablet_backdrop():
    """Cream above the ledge, since a course's strip lies lower and leaves that part open."""
    height = STRIP_HEIGHT + LEDGE_HEIGHT - ADDED
    top = height * STRIP_HEIGHT / (STRIP_HEIGHT + LEDGE_HEIGHT) - 12
    ledge = gradient(box_outline(0, top, WIDTH, height - top), dark(LEDGE, .3), LEDGE, LEDGE, light(LEDGE, .06))
    return Picture(WIDTH, height, tray(height) + ledge)


def write(out):
    for folder in (TABLET, PHONE):
        out.picture(f"{folder}/base.png", rail())
    out.picture(f"{TABLET}/base1.jpg", Picture(WIDTH, STRIP_HEIGHT - ADDED, rect(0, 0, WIDTH, STRIP_HEIGHT, CREAM)))
    out.picture(f"{TABLET}/base2.jpg", tablet_backdrop())
    phone_height = PHONE_STRIP_HEIGHT + 44 - RAIL_HEIGHT - ADDED
    out.picture(f"{PHONE}/base2.jpg", Picture(WIDTH, phone_height, tray(phone_height)))
