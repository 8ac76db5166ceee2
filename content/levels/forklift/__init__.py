"""The levels for the forklifts, and the stalls that they share."""
from .market import stall
