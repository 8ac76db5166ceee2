"""The crane levels' pictures."""
from scenes import Shelf

SHELF = Shelf("lifting")
standing, centred = SHELF.standing, SHELF.centred
