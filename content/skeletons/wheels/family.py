"""Bakes the treads and component wheels."""
from .components import components
from .treads import treads


def bake(out):
    for skeleton in treads():
        skeleton.bake(out)
        skeleton.bake_layers(out)
    for skeleton in components():
        skeleton.bake(out)
