"""Property-list scenes (.plhs) and their sprite documents (.pshs), written one element a line."""
from .documents import SpriteDocument
from .writer import AUTHOR, CREATED_WITH, point, rect, size, write_plist
