"""The built-in carriages that a computer-driven train is coupled from, the list of them, and the ready-made trains."""
from vehicles import Blueprint, bake_vehicle

from jobs.art import COUPLINGS

from ..courses import site_vehicles, town_vehicles
from ..courses.site_vehicles import AXLE

FOLDER = "assets/course2"


def coal_wagon():
    """An open wagon heaped with stones, on a long chassis."""
    return (Blueprint()
            .block("blocks-body-black-3", 0, 0)
            .block("blocks-body-grey-9", 1, 2)
            .wheels("equips-tire-grey-3", (2, 9.75), AXLE))


def coach():
    return (Blueprint()
            .block("blocks-body-yellow-7", 0, 0)
            .block("blocks-equip-red-12", -1, 6)
            .wheels("equips-tire-5-3", (1, 7), AXLE)
            .sticker("pasters-character-animal-lion", 4, 3.5, scale=.4))


def animal_wagon():
    """A low wagon with a railing round an elephant."""
    return (Blueprint()
            .block("blocks-body-green-3", 0, 0)
            .block("blocks-equip-yellow-12", 0, 2)
            .block("blocks-equip-yellow-12", 8, 2)
            .wheels("equips-tire-17-3", (2, 10), AXLE)
            .sticker("pasters-character-animal-elephant", 6, 4.6, scale=.6))


def tank_wagon():
    """A round tank on a long chassis."""
    return (Blueprint()
            .block("blocks-body-black-3", 0, 0)
            .block("blocks-body-blue-8", 2, 2)
            .wheels("equips-tire-12-3", (2, 10), AXLE)
            .sticker("pasters-logo-nil-star", 6, 4, scale=.3))


PARTS = (coal_wagon, coach, animal_wagon, tank_wagon)

# Each lists the chain's picture, then the carriages from the back, and last the engine at the front.
PREFABS = (
    ("chain1.png", "coach", "coach", "coach", "steam_engine"),
    ("chain.png", "coal_wagon", "tank_wagon", "coal_wagon", "dump_truck"),
    ("chain2.png", "animal_wagon", "coach", "animal_wagon", "bus"),
)


def check(prefab):
    chain, *parts, head = prefab
    heads = {model.__name__ for model in (*site_vehicles.MODELS, *town_vehicles.MODELS)}
    known = {part.__name__ for part in PARTS}
    if chain.removesuffix(".png") not in COUPLINGS or head not in heads or not set(parts) <= known:
        raise ValueError(f"the ready-made train {prefab} names a chain, carriage or engine that is not there")


def bake(out):
    for prefab in PREFABS:
        check(prefab)
    for part in PARTS:
        bake_vehicle(out, f"{FOLDER}/{part.__name__}", part())
    out.json(f"{FOLDER}/course_info2.json", [part.__name__ for part in PARTS])
    out.json(f"{FOLDER}/prefab_info.json", [list(prefab) for prefab in PREFABS])
