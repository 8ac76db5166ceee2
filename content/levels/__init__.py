"""The levels that a child drives, and the templates that they are all written on. See docs/levels.md."""
from .template import GameLevel, TestDrive
