"""The writer of scene exports: levels, machine rigs and backgrounds. See docs/levels.md."""
from .actions import do, typed
from .art import Art, Shelf
from .bodies import box, chain, circle, dynamic, kinematic, polygon, sensor, static
from .geometry import Corner
from .level import GROUND_Y, Level
from .objects import between
from .scene import Scene
from .terrain import Soil
