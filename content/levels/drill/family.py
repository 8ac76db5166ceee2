"""The pictures that the drilling levels share."""
from levels.drill.art import SHELF


def bake(out):
    SHELF.bake(out)
