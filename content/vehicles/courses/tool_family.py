"""The course models, and the list that sorts them into groups."""
from vehicles import bake_vehicle

from . import site_vehicles, town_vehicles
from .town_vehicles import bus, dinosaur, police_car, steam_engine

FOLDER = "assets/course"

# The child chooses from the fourth group, and the parade draws on the first four. A build without the driving game
# uses the last for both, so that one needs four models, and no machines.
GROUPS = ((police_car, bus), (steam_engine,), (dinosaur,), site_vehicles.MODELS, town_vehicles.MODELS)


def bake(out):
    models = (*site_vehicles.MODELS, *town_vehicles.MODELS)
    for model in models:
        bake_vehicle(out, f"{FOLDER}/{model.__name__}", model())
    out.json(f"{FOLDER}/course_info.json",
             [[{"id": models.index(model) + 1, "name": model.__name__} for model in group] for group in GROUPS])
