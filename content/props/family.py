"""The props' pictures."""
from . import SHELF


def bake(out):
    SHELF.bake(out)
