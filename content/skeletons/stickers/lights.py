"""Warning lights. The setup pose is the piece's own picture, switched off; "animation" lights it."""
from kit import (BLUE, CREAM, GREEN, ORANGE, RED, WHITE, Picture, at, circle_outline, disc, gradient, light, line,
                 polygon, radial_gradient)
from pieces.piece import STICKER_SCALE
from pieces.sets import equipment, gadgets

from .. import EASE_IN, EASE_OUT, STICKER_FOLDER, Skeleton

SWEEP_TIME = .9
FLASH_TIME = .8


def _picture_of(name):
    return next(piece for piece in equipment.PIECES + gadgets.PIECES if piece.name == name).picture()


def _halo(color):
    return Picture.centred(220, 220, radial_gradient(circle_outline(0, 0, 110), (light(color, .5), .9), (color, .5),
                                                     (color, .16), (color, 0))
                           + disc(0, 0, 24, light(color, .75)) + disc(0, 0, 15, WHITE))


def _rays(color):
    ray = line("M0 -70V-104", color, 17) + line("M0 -70V-104", CREAM, 7)
    return Picture(232, 120, "".join(at(0, 0, ray, angle=angle) for angle in (-64, -32, 0, 32, 64)), -116, -116)


def _beam(color):
    cone = polygon([(0, -12), (250, -72), (250, 72), (0, 12)])
    return Picture(250, 144, gradient(cone, (light(color, .7), .95), (light(color, .2), .55), (color, 0), across=True),
                   0, -72)


def _add_lamp(skeleton, name, place, scale, parts):
    """Each part is on a bone of its own, and shown only by the animation."""
    for part, picture in parts.items():
        slot = skeleton.bone(f"{name}_{part}", *place)
        skeleton.slot(slot, slot, picture.scaled(scale), on_bone=True, hidden=True)
        skeleton.animation("animation").show(slot, (0, slot))


def _light(folder, piece):
    skeleton = Skeleton(f"{STICKER_FOLDER}/other/{folder}")
    skeleton.slot("housing", "root", _picture_of(piece))
    return skeleton, skeleton.animation("animation")


def beacon(folder, piece, color, place, scale=1):
    """A beam that sweeps round, and flashes as it passes the eye."""
    skeleton, animation = _light(folder, piece)
    _add_lamp(skeleton, "lamp", place, scale, {"beam": _beam(color), "halo": _halo(color), "rays": _rays(color)})
    quarter = SWEEP_TIME / 4
    animation.scale("lamp_beam", (0, 1), (2 * quarter, (-1, 1)), (SWEEP_TIME, 1))
    animation.fade("lamp_beam", (0, 1), (2 * quarter, 1), (3 * quarter, .3), (SWEEP_TIME, 1))
    animation.scale("lamp_halo", (0, .7), (quarter, 1.25), (2 * quarter, .7), (3 * quarter, .5), (SWEEP_TIME, .7))
    animation.scale("lamp_rays", (0, .7, EASE_OUT), (2 * quarter, 1.15))
    animation.fade("lamp_rays", (0, 0), (quarter, 1), (2 * quarter, 0))
    return skeleton


def light_bar(folder, piece, places, scale=1):
    """A red lamp and a blue one, by turns."""
    skeleton, animation = _light(folder, piece)
    for name, color, place, start in zip(("red", "blue"), (RED, BLUE), places, (0, FLASH_TIME / 2)):
        _add_lamp(skeleton, name, place, scale, {"halo": _halo(color), "rays": _rays(color)})
        dark_until_then = [(0, 0)] if start else []
        for part in (f"{name}_halo", f"{name}_rays"):
            animation.fade(part, *dark_until_then, (start, 0, EASE_OUT), (start + .08, 1, EASE_IN),
                           (start + FLASH_TIME / 2, 0))
            animation.scale(part, (start, .7, EASE_OUT), (start + FLASH_TIME / 2, 1.15))
    return skeleton


def lights():
    on_brick, on_sticker = (68, 66), (0, -2)
    return [beacon("light/green", "equips-light-green-3", GREEN, on_brick),
            beacon("light/red", "equips-light-red-2", RED, on_brick),
            beacon("light/blue", "equips-light-police-2", BLUE, on_brick),
            beacon("car_light_red", "pasters-car-light-red", RED, on_sticker, STICKER_SCALE),
            beacon("car_light_blue", "pasters-car-light-blue", BLUE, on_sticker, STICKER_SCALE),
            beacon("car_light_orange", "pasters-car-light-orange", ORANGE, on_sticker, STICKER_SCALE),
            light_bar("policelight2", "equips-light-police-1", ((66, 63), (206, 63))),
            light_bar("policelight", "pasters-car-light-1", ((-96, -11), (96, -11)), STICKER_SCALE)]
