"""The levels for the concrete mixers, and the road with holes that they share."""
from .paving import road
