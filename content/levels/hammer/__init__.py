"""The levels for the hammers, and the jobs that they share."""
from .smashing import ICE, MASONRY, STONE, TIMBER, Stuff, blasting, obstacle, run_off, sprout
