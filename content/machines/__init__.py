"""The working machines. A `Rig` in `rigs/` describes one; its export, pictures, sticker and test vehicle all follow."""
from .look import Look
from .rig import GROUND, Rig
