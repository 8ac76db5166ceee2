"""The soils' textures."""
from .soils import SHELF


def bake(out):
    SHELF.bake(out)
