"""The pictures that the levels of the lifts and ladders share."""
from levels.lift.art import SHELF


def bake(out):
    SHELF.bake(out)
