"""A test vehicle for each machine, named after its kind, and two whose machines have been turned round."""
from vehicles import bake_vehicle

from ..catalogue import all_rigs
from . import flatbed


def bake(out):
    for rig in all_rigs():
        bake_vehicle(out, f"assets/vehicles/{rig.kind}", (rig.carrier or flatbed)(rig))
        if rig.kind in ("excavator", "crane"):
            bake_vehicle(out, f"assets/vehicles/{rig.kind}_turned", flatbed(rig, flip=True))
