"""The machines' stickers: each is its rig at rest."""
from machines.catalogue import all_rigs

from ..piece import Piece
from ..tabs import LARGE

PIECES = [Piece(rig.key, LARGE, rig.picture) for rig in all_rigs()]
