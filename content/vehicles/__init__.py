"""Ready-made vehicles, described in grid terms and baked by the app's own building rules and saver."""
from .blueprint import Blueprint, bake_vehicle
