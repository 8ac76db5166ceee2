"""The props' pictures. Each module puts its own on the shelf as it is imported."""
from . import SHELF, creatures, docks, fair, gadgets, mine, seaside, street  # noqa: F401


def bake(out):
    SHELF.bake(out)
