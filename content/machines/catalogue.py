"""All the rigs."""
import importlib
import pkgutil

from . import rigs

FIRST_IN_PALETTE = ("excavator", "crane", "hammer")


def all_rigs():
    """The machines that have levels of their own, then the others in the order of their modules' names."""
    found = [rig for module in pkgutil.iter_modules(rigs.__path__)
             for rig in importlib.import_module(f"{rigs.__name__}.{module.name}").RIGS]
    return sorted(found, key=lambda rig: rig.kind not in FIRST_IN_PALETTE)
