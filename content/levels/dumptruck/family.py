"""The pictures that the tipping levels share."""
from levels.dumptruck.art import SHELF


def bake(out):
    SHELF.bake(out)
