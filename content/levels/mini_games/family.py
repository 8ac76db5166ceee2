"""The controllers of the mini-games, their pictures, and the test level that plays every mini-game once."""
from levels.mini_games import art, ui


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

    from . import pieces

    level = GameLevel("test/mini_games", SITE, 6000, coin_count=2)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    pieces.gate(level, 1800, "control", "buttons", "controller_base")
    pieces.gate(level, 3800, "control_joystick", "joystick", "controller_joystick", ext_direction=1)
    level.coins(4500, 4800, 2)
    return level
