"""The pictures that all levels share."""
from .furniture import SHELF


def bake(out):
    SHELF.bake(out)
