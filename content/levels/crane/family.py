"""The pictures that the crane levels share."""
from levels.crane.art import SHELF, loads, plant, signs, sites  # noqa: F401  (each fills the shelf)


def bake(out):
    SHELF.bake(out)
