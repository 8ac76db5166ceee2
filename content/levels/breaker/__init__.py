"""The levels for the wrecking balls, and the walls that they share."""
from .walls import wall
