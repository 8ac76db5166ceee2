"""The levels for excavators, and the digs that they are made of. See docs/levels.md."""
from .digs import LEDGE_Y, bury, dig_down, dig_through, dig_up, lever_sign, pit_gap
from .site import DigLevel, Event, cheer, hide, show
