"""Plain vehicles for tests and play scripts to drive."""
from vehicles import Blueprint, bake_vehicle


def runabout():
    """About the least that a child builds: a short body on two wheels."""
    return (Blueprint()
            .block("blocks-block-red-4", 0, 0)
            .block("blocks-block-yellow-2", 0, 2)
            .block("blocks-head-red-1", 4, 2)
            .wheels("equips-tire-1-3", (1.75, 6.25), -0.5)
            .sticker("pasters-logo-nil-star", 2, 3, scale=0.3))


def heavy_truck():
    """Long and heavy, with one of everything: a baffle, a stripe, a light, a chimney and a flipped sticker."""
    return (Blueprint()
            .block("blocks-block-grey-5", 0, 0)
            .block("blocks-block-grey-5", 12, 0)
            .block("blocks-front-blue-4", 24, 0)
            .block("blocks-body-tangerine-2", 0, 2)
            .block("blocks-block-yellow-7", 8, 2)
            .block("blocks-body-blue-1", 12, 2)
            .block("blocks-head-blue-3", 18, 2)
            .block("equips-light-red-2", 20, 8)
            .wheels("equips-tire-grey-3", (3.25, 7, 17.25, 21.25), -0.75)
            .sticker("pasters-baffle-black-7", 5.1, 0.9, scale=0.47)
            .sticker("pasters-line-deco-1", 12.5, 1, scale=0.4)
            .sticker("pasters-cons-chinmeny-2", 16.5, 7.4)
            .sticker("pasters-character-animal-dog", 10, 8.1, scale=0.45, flip=True))


def crawler():
    """On one tread, with a waving hippo and a light."""
    return (Blueprint()
            .block("blocks-block-yellow-5", 0, 0)
            .block("blocks-block-yellow-3", 0, 2)
            .block("blocks-head-yellow-1", 7, 2)
            .block("equips-light-red-2", 0, 4)
            .wheel("equips-tire-tread-1", 6, -1)
            .sticker("pasters-character-animal-hippo", 4.2, 6, scale=0.45))


def parade_float():
    """Two bent chimneys and the stickers that move, on wheels of two sizes."""
    return (Blueprint()
            .block("blocks-block-green-5", 0, 0)
            .block("blocks-block-yellow-4", 12, 0)
            .block("blocks-head-red-1", 16, 2)
            .block("equips-light-police-1", 12, 2)
            .wheel("equips-tire-1-3", 3, 0, scale=0.8)
            .wheel("equips-tire-1-3", 17, -1, scale=0.5)
            .sticker("pasters-cons-chinmeny-1", 1, 3.7)
            .sticker("pasters-cons-chinmeny-3", 5, 6, flip=True)
            .sticker("pasters-character-animal-hippo", 9, 4)
            .sticker("pasters-new-pasters-82", 13, 1)
            .sticker("pasters-car-light-orange", 17.5, 6.6))


def steam_engine():
    """On a component wheel, whose rods ride on its driving wheel."""
    return (Blueprint()
            .block("blocks-block-green-5", 0, 0)
            .block("blocks-head-red-1", 0, 2)
            .wheel("equips-tire-component-steam", 6, -1)
            .sticker("pasters-cons-chinmeny-2", 10, 3))


def bake(out):
    for make in (runabout, heavy_truck, crawler, parade_float, steam_engine):
        bake_vehicle(out, f"assets/vehicles/{make.__name__}", make())
    # The vehicles that a level's `npc_car` can ask for by number, from 1.
    out.json("assets/prefab_info.json",
             [{"name": f"assets/vehicles/{name}", "scale": 1} for name in ("runabout", "heavy_truck")])
