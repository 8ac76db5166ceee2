"""Set pieces for machines to work on, and the missions that watch them. See docs/levels.md."""
from .breaking import explosive, wall
from .earthworks import bumpy_road, diggable, mound, soft_ground
from .loading import hopper, take_away
from .missions import bay, deliver, ghost, pointer, tip
from .rigging import conveyor, rope, rope_bridge
