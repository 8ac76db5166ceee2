"""Bakes the skeletons that levels use."""
from . import FRIENDS
from .coin import coin
from .friends import friends


def bake(out):
    for skeleton in (coin(), *friends()):
        skeleton.bake(out)
    for name in FRIENDS:
        out.refer(f"assets/spine/shape2/{name}/export/skeleton.json", "skeletons.cast.FRIENDS")
