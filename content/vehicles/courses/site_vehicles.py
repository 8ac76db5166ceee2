"""The twelve models that the child is offered."""
from vehicles import Blueprint

AXLE = -.5  # wheels at this height hold a chassis on row 0 well clear of the ground


def digger():
    return (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-14", 8, 0)
            .block("blocks-body-yellow-1", 0, 2)
            .block("blocks-head-yellow-2", 6, 2)
            .block("blocks-equip-yellow-2", 1, 6)
            .block("equips-light-red-2", 6, 8)
            .wheels("equips-tire-1-3", (1.75, 8.25), AXLE)
            .sticker("pasters-logo-nil-works", 4.5, 4.3, scale=.33))


def dump_truck():
    return (Blueprint()
            .block("blocks-body-grey-3", 0, 0)
            .block("blocks-front-blue-4", 12, 0)
            .block("blocks-body-tangerine-2", -1, 2)
            .block("blocks-head-blue-3", 7, 2)
            .block("equips-light-red-2", 9, 8)
            .wheels("equips-tire-grey-3", (1.5, 5.25, 10.25), AXLE)
            .sticker("pasters-paster-nil-22", 8, 8.9, scale=.3, flip=True)
            .sticker("pasters-logo-nil-star", 3, 4.6, scale=.4))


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


def breaker():
    return (Blueprint()
            .block("blocks-block-grey-15", 0, 0)
            .block("blocks-block-grey-25", 2, 0)
            .block("blocks-block-grey-14", 10, 0)
            .block("blocks-back-tangerine-1", -1, 2)
            .block("blocks-equip-tangerine-4", 3, 2)
            .block("blocks-head-tangerine-2", 7, 2)
            .block("blocks-equip-grey-1", 3, 6)
            .block("equips-light-green-3", 7, 8)
            .wheels("equips-tire-9-3", (2, 6, 10), AXLE))


def crane():
    return (Blueprint()
            .block("blocks-back-green-14", -2, -1)
            .block("blocks-block-green-5", 0, 0)
            .block("blocks-front-green-4", 12, 0)
            .block("blocks-body-yellow-16", 0, 2)
            .block("blocks-body-yellow-18", 0, 8)
            .block("blocks-equip-green-4", 4, 2)
            .block("blocks-head-green-4", 8, 2)
            .block("equips-light-red-2", 8, 6)
            .wheels("equips-tire-2-3", (2.25, 6, 9.75), AXLE))


def fire_engine():
    return (Blueprint()
            .block("blocks-back-red-7", -2, 0)
            .block("blocks-block-red-4", 0, 0)
            .block("blocks-body-red-5", 0, 2)
            .block("blocks-head-red-5", 8, 0)
            .block("blocks-body-red-6", 0, 6)
            .block("equips-light-police-1", 11, 6)
            .wheels("equips-tire-7-3", (2, 5.75, 13), AXLE)
            .sticker("pasters-logo-nil-fire", 9.4, 1.2, scale=.38)
            .sticker("pasters-mix-nil-extinguisher", 7.2, 3.9, scale=.35)
            .sticker("pasters-number-yellow-1", 1.3, 4, scale=.3))


def road_roller():
    return (Blueprint()
            .block("blocks-back-black-15", -2, 0)
            .block("blocks-block-black-27", 0, 0)
            .block("blocks-block-black-2", 6, 0)
            .block("blocks-block-dark_green-17", -1, 2)
            .block("blocks-head-dark_green-8", 1, 2)
            .block("blocks-equip-dark_green-4", 5, 2)
            .block("blocks-block-dark_green-10", 9, 2)
            .block("blocks-equip-grey-2", 6, 6)
            .block("equips-light-red-2", 2, 8)
            .wheels("equips-tire-23-3", (1.5, 8), AXLE)
            .sticker("pasters-mix-nil-cone", -.1, 5, scale=.35))


def mixer():
    return (Blueprint()
            .block("blocks-back-grey-2", -2, 0)
            .block("blocks-body-grey-3", 0, 0)
            .block("blocks-block-grey-2", 12, 0)
            .block("blocks-body-red-4", -1, 2)
            .block("blocks-equip-white-6", 7, 2)
            .block("blocks-head-purple-1", 9, 2)
            .block("blocks-front-purple-1", 13, 2)
            .block("equips-light-police-2", 9, 6)
            .wheels("equips-tire-5-3", (2, 5.75, 13.5), AXLE)
            .sticker("pasters-baffle-purple-1", 13.5, .9, scale=.43)
            .sticker("pasters-mix-nil-shovel", 9.6, 1, scale=.4))


def forklift():
    return (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-1", 8, 0)
            .block("blocks-back-red-1", 0, 2)
            .block("blocks-equip-white-5", 0, 6)
            .block("blocks-head-red-8", 4, 2)
            .block("blocks-equip-red-8", 8, 2)
            .block("blocks-block-red-10", 8, 4)
            .block("equips-light-green-3", 4, 8)
            .wheels("equips-tire-3-3", (2, 8), AXLE)
            .sticker("pasters-logo-nil-lightning", 2.3, 4.4, scale=.33)
            .sticker("pasters-paster-nil-28", 7.2, 8.9, scale=.33))


def drill_rig():
    return (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-25", 2, 0)
            .block("blocks-block-black-14", 10, 0)
            .block("blocks-back-purple-4", -4, 3)
            .block("blocks-body-purple-17", 0, 2)
            .block("blocks-equip-blue-11", 6, 2)
            .block("blocks-head-blue-10", 6, 4)
            .block("blocks-front-purple-10", 10, 2)
            .block("blocks-equip-blue-9", 2, 6)
            .block("blocks-equip-grey-2", 0, 6)
            .wheels("equips-tire-16-3", (2, 6, 10), AXLE)
            .sticker("pasters-mix-nil-flag", -.4, 7, scale=.4, flip=True))


def logger():
    return (Blueprint()
            .block("blocks-back-black-15", -2, 0)
            .block("blocks-body-grey-3", 0, 0)
            .block("blocks-block-grey-3", 12, 0)
            .block("blocks-front-black-15", 18, 0)
            .block("blocks-body-dark_red-10", 0, 2)
            .block("blocks-equip-dark_red-6", 8, 2)
            .block("blocks-head-green-1", 10, 2)
            .block("blocks-front-green-1", 14, 2)
            .block("blocks-equip-grey-2", 8, 6)
            .block("blocks-equip-green-9", 10, 6)
            .wheels("equips-tire-2-3", (2, 5.75, 11.75, 15.5), AXLE)
            .sticker("pasters-character-animal-wolf", 3.5, 7.6, scale=.42)
            .sticker("pasters-logo-nil-paw", 8.8, 1, scale=.3))


def giant():
    return (Blueprint()
            .block("blocks-block-black-15", 0, 0)
            .block("blocks-block-black-27", 2, 0)
            .block("blocks-block-black-27", 8, 0)
            .block("blocks-block-black-14", 14, 0)
            .block("blocks-equip-grey-3", 5, 2)
            .block("blocks-back-pink-1", -1, 4)
            .block("blocks-body-pink-1", 3, 4)
            .block("blocks-equip-pink-4", 9, 4)
            .block("blocks-front-pink-8", 13, 4)
            .block("blocks-equip-tangerine-12", 0, 8)
            .block("blocks-equip-grey-2", 4, 8)
            .block("blocks-equip-tangerine-6", 7, 8)
            .block("blocks-head-tangerine-1", 9, 8)
            .block("equips-light-police-1", 7, 12)
            .wheels("equips-tire-23-3", (2, 6, 10, 14), AXLE)
            .sticker("pasters-stair-black-1", 12, 2.8)
            .sticker("pasters-logo-nil-crown", 1.3, 6.5, scale=.33)
            .sticker("pasters-character-people-engineer", 2, 11.4, scale=.4))


# From easy to hard.
MODELS = (digger, dump_truck, ice_cream_van, breaker, crane, fire_engine, road_roller, mixer, forklift, drill_rig,
          logger, giant)
