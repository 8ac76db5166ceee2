"""The pictures that the levels for jaws share."""
from levels.arm.art import SHELF


def bake(out):
    SHELF.bake(out)
