"""A test vehicle for each machine, named after its kind, and one whose machine has been turned round."""
from vehicles import bake_vehicle

from ..catalogue import all_rigs
from . import flatbed


def bake(out):
    for rig in all_rigs():
        bake_vehicle(out, f"assets/vehicles/{rig.kind}", (rig.carrier or flatbed)(rig))
        if rig.kind == "excavator":
            bake_vehicle(out, "assets/vehicles/excavator_turned", flatbed(rig, flip=True))
