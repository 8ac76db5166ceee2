"""The twelve models that the child is offered."""
from machines.carriers import fit
from machines.catalogue import all_rigs
from vehicles import Blueprint

AXLE = -.5  # wheels at this height hold a chassis on row 0 well clear of the ground
RIGS = {rig.kind: rig for rig in all_rigs()}


def digger():
    body = (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-27", 8, 0)
            .block("blocks-body-yellow-1", -1, 2)
            .block("blocks-head-yellow-2", 5, 2)
            .block("blocks-equip-yellow-2", 0, 6)
            .block("equips-light-red-2", 5, 8)
            .wheel("equips-tire-tread-1", 7.25, -1, scale=.76)
            .sticker("pasters-logo-nil-works", 3.5, 4.3, scale=.33))
    return fit(body, RIGS["excavator"], 11.4, 2)


def dump_truck():
    body = (Blueprint()
            .block("blocks-body-grey-3", 0, 0)
            .block("blocks-block-grey-2", 12, 0)
            .block("blocks-front-blue-4", 16, 0)
            .block("blocks-head-blue-2", 11, 2)
            .block("blocks-front-blue-8", 15, 2)
            .wheels("equips-tire-grey-3", (2, 5.75, 13.75), AXLE)
            .sticker("pasters-car-light-orange", 16, 6.9, scale=.38)
            .sticker("pasters-mix-nil-shovel", 9.8, 1, scale=.4))
    return fit(body, RIGS["dumptruck"], 4.7, 2, "tangerine")


def ice_cream_van():
    return (Blueprint()
            .block("blocks-back-blue-2", -2, 0)
            .block("blocks-block-blue-3", 0, 0)
            .block("blocks-body-white-11", 0, 2)
            .block("blocks-car-blue-2", 6, 0)
            .block("blocks-block-white-12", 6, 6)
            .block("blocks-block-red-20", 1, 8)
            .wheels("equips-tire-18-3", (2, 10.75), AXLE)
            .sticker("pasters-new-icecream-20", 3, 12)
            .sticker("pasters-logo-nil-heart", 6.6, 1.3, scale=.35))


def hammer():
    body = (Blueprint()
            .block("blocks-block-grey-15", 0, 0)
            .block("blocks-block-grey-25", 2, 0)
            .block("blocks-block-grey-2", 10, 0)
            .block("blocks-back-tangerine-1", -1, 2)
            .block("blocks-equip-tangerine-6", 3, 2)
            .block("blocks-head-tangerine-4", 5, 2)
            .block("blocks-equip-grey-1", 0, 6)
            .block("equips-light-green-3", 5, 6)
            .wheels("equips-tire-9-3", (2.5, 7, 11.5), AXLE))
    return fit(body, RIGS["hammer"], 11.4, 2, "tangerine")


def crane():
    body = (Blueprint()
            .block("blocks-back-green-14", -2, -1)
            .block("blocks-block-green-5", 0, 0)
            .block("blocks-block-green-2", 12, 0)
            .block("blocks-block-yellow-17", 0, 2)
            .block("blocks-equip-green-4", 2, 2)
            .block("blocks-head-green-8", 6, 2)
            .block("blocks-equip-grey-2", 3, 6)
            .block("equips-light-red-2", 7, 8)
            .wheels("equips-tire-2-3", (2.25, 6, 13.5), AXLE)
            .sticker("pasters-mix-nil-shovel", 9.8, 1, scale=.4))
    return fit(body, RIGS["crane"], 13.4, 2)


def fire_engine():
    body = (Blueprint()
            .block("blocks-back-red-7", -2, 0)
            .block("blocks-block-red-4", 0, 0)
            .block("blocks-equip-red-10", 0, 2)
            .block("blocks-equip-red-7", 4, 2)
            .block("blocks-head-red-5", 8, 0)
            .block("equips-light-police-1", 11, 6)
            .wheels("equips-tire-7-3", (2, 5.75, 13), AXLE)
            .sticker("pasters-logo-nil-fire", 9.4, 1.2, scale=.38)
            .sticker("pasters-mix-nil-extinguisher", .7, 5.2, scale=.38))
    return fit(body, RIGS["rescue"], 4, 4, "white")


def road_roller():
    body = (Blueprint()
            .block("blocks-back-black-15", -2, 0)
            .block("blocks-block-black-27", 0, 0)
            .block("blocks-block-black-25", 6, 0)
            .block("blocks-block-dark_green-17", -1, 2)
            .block("blocks-equip-dark_green-4", 1, 2)
            .block("blocks-head-dark_green-2", 5, 2)
            .block("blocks-equip-grey-2", 2, 6)
            .block("equips-light-red-2", 5, 8)
            .wheels("equips-tire-23-3", (2, 11.75), AXLE)
            .sticker("pasters-mix-nil-cone", 0, 5, scale=.35))
    return fit(body, RIGS["roller"], 11.4, 2)


def mixer():
    body = (Blueprint()
            .block("blocks-back-grey-2", -2, 0)
            .block("blocks-body-grey-3", 0, 0)
            .block("blocks-block-grey-3", 12, 0)
            .block("blocks-head-purple-1", 11, 2)
            .block("blocks-front-purple-1", 15, 2)
            .block("equips-light-police-2", 11, 6)
            .wheels("equips-tire-5-3", (2, 5.75, 15.5), AXLE)
            .sticker("pasters-baffle-purple-1", 15.5, .9, scale=.43)
            .sticker("pasters-line-deco-2", 10.4, 1, scale=.4)
            .sticker("pasters-logo-nil-garage", 17, 4.4, scale=.3))
    return fit(body, RIGS["concrete"], 5, 2, "red")


def forklift():
    body = (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-2", 8, 0)
            .block("blocks-back-red-1", -1, 2)
            .block("blocks-equip-white-5", -1, 6)
            .block("blocks-head-red-8", 3, 2)
            .block("equips-light-green-3", 3, 8)
            .wheels("equips-tire-3-3", (2, 9.75), AXLE)
            .sticker("pasters-logo-nil-lightning", 1.3, 4.4, scale=.33)
            .sticker("pasters-paster-nil-28", 6.2, 8.9, scale=.33))
    return fit(body, RIGS["forklift"], 9.4, 2, "red")


def drill_rig():
    body = (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-25", 2, 0)
            .block("blocks-block-black-27", 10, 0)
            .block("blocks-back-purple-4", -4, 3)
            .block("blocks-body-purple-17", 0, 2)
            .block("blocks-equip-blue-11", 6, 2)
            .block("blocks-head-blue-10", 6, 4)
            .block("blocks-equip-blue-9", 2, 6)
            .block("blocks-equip-grey-2", 0, 6)
            .wheels("equips-tire-16-3", (2.25, 6, 9.75, 13.5), AXLE)
            .sticker("pasters-mix-nil-flag", -.6, 7.4, scale=.4, flip=True))
    return fit(body, RIGS["drill"], 13.4, 2, "blue")


def wrecker():
    body = (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-25", 8, 0)
            .block("blocks-back-red-1", -2, 2)
            .block("blocks-equip-red-4", 2, 2)
            .block("blocks-equip-white-7", 6, 2)
            .block("blocks-head-red-1", 6, 4)
            .block("blocks-equip-white-12", -1, 6)
            .block("blocks-equip-grey-2", 3, 6)
            .block("equips-light-police-2", 6, 8)
            .wheels("equips-tire-4-3", (1.5, 5.75, 10, 14.25), AXLE)
            .sticker("pasters-character-animal-hippo", .9, 9.2, scale=.4)
            .sticker("pasters-logo-nil-lightning", .3, 4.4, scale=.33))
    return fit(body, RIGS["breaker"], 13.4, 2, "red")


def giant():
    body = (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-27", 8, 0)
            .block("blocks-block-black-2", 14, 0)
            .block("blocks-back-pink-1", -2, 2)
            .block("blocks-body-pink-1", 2, 2)
            .block("blocks-equip-pink-4", 8, 2)
            .block("blocks-equip-tangerine-12", -1, 6)
            .block("blocks-equip-grey-2", 3, 6)
            .block("blocks-equip-tangerine-6", 6, 6)
            .block("blocks-head-tangerine-1", 8, 6)
            .block("equips-light-police-1", 6, 10)
            .wheels("equips-tire-23-3", (2.25, 6.75, 11.25, 15.75), AXLE)
            .sticker("pasters-stair-black-1", 7.4, 4.2)
            .sticker("pasters-logo-nil-crown", .3, 4.5, scale=.33)
            .sticker("pasters-character-people-engineer", 1, 9.4, scale=.4))
    return fit(body, RIGS["excavator2"], 15.4, 2, "pink")


# From easy to hard.
MODELS = (digger, dump_truck, ice_cream_van, hammer, crane, fire_engine, road_roller, mixer, forklift, drill_rig,
          wrecker, giant)
