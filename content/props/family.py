"""The props' pictures. Each module puts its own on the shelf as it is imported."""
from . import (SHELF, blows, creatures, digs, docks, fair, frozen, gadgets, mine, prehistoric, ruins,  # noqa: F401
               seaside, street)


def bake(out):
    SHELF.bake(out)
