"""The road blocks' path files, textures and picture road pieces."""
from places.road_blocks import bake_road_blocks


def bake(out):
    bake_road_blocks(out)
