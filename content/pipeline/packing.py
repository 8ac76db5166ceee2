"""Packs pictures into a sprite sheet."""
import math

from kit.picture import Picture

GUTTER = 4  # clear pixels round each frame, so that filtering never samples a neighbour


def pack(pictures):
    """Returns the sheet and each picture's rectangle in it. Shelves are filled with the tallest pictures first."""
    area = sum((picture.width + GUTTER) * (picture.height + GUTTER) for picture in pictures)
    limit = max(math.sqrt(area) * 1.15, *(picture.width + 2 * GUTTER for picture in pictures))
    places = [None] * len(pictures)
    x = y = width = bottom = GUTTER
    for index, picture in sorted(enumerate(pictures), key=lambda entry: -entry[1].height):
        if x + picture.width + GUTTER > limit:
            x, y = GUTTER, bottom
        places[index] = {"x": x, "y": y, "width": picture.width, "height": picture.height}
        x += picture.width + GUTTER
        width, bottom = max(width, x), max(bottom, y + picture.height + GUTTER)
    body = "".join(picture.placed(place["x"], place["y"]) for picture, place in zip(pictures, places))
    return Picture(width, bottom, body), places
