"""Bakes the lights, the moving stickers, and the layers of the controller stickers."""
from pieces.sets import working_controllers

from .. import STICKER_FOLDER, Skeleton
from .lights import lights
from .toys import toys


def bake(out):
    for skeleton in lights() + toys():
        skeleton.bake(out)
    for piece in working_controllers.PIECES:
        skeleton = Skeleton(f"{STICKER_FOLDER}/attachments/{piece.name.rsplit('-', 1)[-1]}")
        for name, _, picture in piece.layers:
            skeleton.slot(name, "root", picture)
        skeleton.bake(out)
        skeleton.bake_layers(out)
