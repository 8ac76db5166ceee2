"""Things to drive over, through and onto. Each takes a level whose ground is laid. See docs/levels.md."""
from .crossings import coaster, drawbridge, hinged_bridge, plank_bridge, see_saw
from .effects import burst, fireworks, flutter, hop, release_balloons, wander
from .rides import DECK_LENGTH, SEAT, lift, ride
from .toys import boost, button, piano, trampoline
from .tunnels import tunnel
from .water import afloat, leaper, pool
