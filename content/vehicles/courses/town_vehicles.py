"""Models without a machine, which join the parade on the home screen."""
from vehicles import Blueprint

from .site_vehicles import AXLE


def police_car():
    return (Blueprint()
            .block("blocks-back-purple-2", -2, 0)
            .block("blocks-block-purple-4", 0, 0)
            .block("blocks-front-purple-2", 8, 0)
            .block("blocks-block-white-17", -1, 2)
            .block("blocks-head-purple-13", 1, 2)
            .block("blocks-block-white-12", 7, 2)
            .block("equips-light-police-1", 1, 6)
            .wheels("equips-tire-3-3", (1.25, 8.25), AXLE)
            .sticker("pasters-logo-nil-police", 4.7, 1, scale=.33))


def bus():
    return (Blueprint()
            .block("blocks-back-yellow-5", -4, 0)
            .block("blocks-body-yellow-7", 0, 0)
            .block("blocks-head-yellow-6", 8, 0)
            .block("blocks-equip-red-12", -1, 6)
            .wheels("equips-tire-5-3", (-.75, 11.25), AXLE)
            .sticker("pasters-letter-red-b", 3.4, 1, scale=.4)
            .sticker("pasters-letter-blue-u", 5, 1, scale=.4)
            .sticker("pasters-letter-green-s", 6.6, 1, scale=.4)
            .sticker("pasters-character-animal-lion", 6, 8.2))


def steam_engine():
    return (Blueprint()
            .block("blocks-back-black-15", -2, 0)
            .block("blocks-block-red-5", 0, 0)
            .block("blocks-front-red-11", 12, 0)
            .block("blocks-equip-black-10", -1, 2)
            .block("blocks-head-dark_green-12", 3, 2)
            .block("blocks-front-dark_green-12", 7, 2)
            .wheels("equips-tire-12-3", (2, 6, 10), AXLE)
            .sticker("pasters-character-animal-elephant", 1, 6, scale=.45))


def dinosaur():
    return (Blueprint()
            .block("blocks-back-green-16", -4, 1)
            .block("blocks-block-green-4", 0, 0)
            .block("blocks-block-green-14", 8, 0)
            .block("blocks-block-green-19", 0, 2)
            .block("blocks-head-green-9", 4, 2)
            .block("blocks-block-green-6", 8, 2)
            .block("blocks-front-green-3", 8, 6)
            .wheels("equips-tire-17-3", (1.5, 7.5), AXLE)
            .sticker("pasters-logo-nil-star", 2.4, 3.9, scale=.35))


MODELS = (police_car, bus, steam_engine, dinosaur)
