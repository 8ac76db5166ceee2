"""The crane levels' pictures."""
from kit import Picture
from scenes import Shelf

SHELF = Shelf("lifting")


def standing(name, width, height, drawing):
    """Shelves a drawing that stands on the origin."""
    return SHELF.add(name, Picture(width, height, drawing, -width / 2, -height))


def centred(name, width, height, drawing):
    """Shelves a drawing that lies round the origin."""
    return SHELF.add(name, Picture.centred(width, height, drawing))
