"""The controllers of the mini-games, their pictures, and the test level that plays every mini-game once."""
from levels.mini_games import art, ui

GIVE_WAY = 20000
"""After which the platforms go by themselves, for a child who only holds the go pedal."""


def bake(out):
    art.SHELF.bake(out)
    for make in ui.INTERFACES:
        make().bake(out)
    test_level().bake(out)


def test_level():
    """Every mini-game once, one after another, for the developers."""
    from levels import GameLevel
    from places import SITE
    from scenes import GROUND_Y
    from levels.set_pieces.water import pool
    from scenes.geometry import Corner

    from . import pieces
    from .matching import pieces as matching

    matches = 28000
    cannon = matches + matching.STRETCH + 1000
    level = GameLevel("test/mini_games", SITE, cannon + 13000, coin_count=2)
    well, cable, crank_well, ferry, rise = 7000, (9200, 11600), 12600, (15000, 17600), 400
    carrier, tow = (19000, 21900), 24500
    ledge, top = GROUND_Y - rise, GROUND_Y - 2 * rise
    trench = top + pieces.CARRIER_DEPTH
    step = well + pieces.art.DECK.width + 10
    crank_step = crank_well + pieces.art.DECK.width + 10
    level.ground([(level.left, GROUND_Y), Corner(step, GROUND_Y), Corner(step + 2, ledge), (cable[0], ledge)])
    level.ground([(cable[1], ledge), Corner(crank_step, ledge), Corner(crank_step + 2, top), (ferry[0], top)])
    level.ground([(ferry[1], top), Corner(carrier[0], top), Corner(carrier[0] + 2, trench),
                  Corner(carrier[1] - 2, trench), Corner(carrier[1], top), (level.right, top)])
    pool(level, *cable)
    pool(level, *ferry)
    pieces.gate(level, 1800, "control", "buttons", "controller_base")
    pieces.gate(level, 3800, "control_joystick", "joystick", "controller_joystick", ext_direction=1)
    level.coins(4500, 4800, 2)
    pieces.stone(level, 5800)
    pieces.elevator(level, well, rise, give_way=GIVE_WAY)
    pieces.cable_car(level, *cable, give_way=GIVE_WAY)
    pieces.lift_with_lights(level, crank_well, rise, give_way=GIVE_WAY)
    pieces.ferry(level, *ferry)
    pieces.car_carrier(level, *carrier)
    pieces.tow_truck(level, tow, tow + 3000)
    matching.lay_out(level, matches)
    pieces.cannon(level, cannon)
    pieces.lorry(level, cannon + 3000, cannon + 6500)
    pieces.magnet_lorry(level, cannon + 9000, level.right - 600)
    return level

