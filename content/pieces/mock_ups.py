"""Vehicles put together on paper, to judge whether the pieces make a convincing set."""
from kit import Picture, rect
from kit.contact import PAPER

from .piece import STICKER_SCALE, UNIT_HEIGHT, UNIT_WIDTH

CELL = (1500, 1000)
NEW_WHEEL_SCALE = .567

# Back to front. Bricks stand with their bottom left corner at (column, row); the rest are centred there.
VEHICLES = {
    "digger": [("blocks-block-black-27", 1, 0), ("blocks-block-black-15", 0, 0), ("blocks-block-black-14", 4, 0),
               ("blocks-equip-grey-3", 1, 1), ("blocks-back-yellow-1", -1.5, 2), ("blocks-body-yellow-1", 0.5, 2),
               ("blocks-head-yellow-2", 3.5, 2), ("blocks-equip-yellow-2", 1, 4), ("equips-light-red-2", 3.5, 5),
               ("blocks-front-yellow-6", 5, -1), ("equips-tire-1-3", 1, -.3), ("equips-tire-1-3", 4, -.3)],
    "dump truck": [("blocks-body-grey-3", 0, 0), ("blocks-body-tangerine-2", -.5, 1), ("blocks-head-blue-3", 3.5, 1),
                   ("blocks-front-blue-4", 6, 0), ("pasters-baffle-black-7", 1.7, .3), ("equips-tire-grey-3", .8, -.3),
                   ("equips-tire-grey-3", 2.6, -.3), ("equips-tire-grey-3", 5.2, -.3),
                   ("pasters-car-light-orange", 5, 4.5)],
    "crane": [("blocks-back-green-14", -1, -1), ("blocks-block-green-5", 0, 0), ("blocks-body-yellow-18", 0, 4),
              ("blocks-body-yellow-16", 0, 1), ("blocks-equip-green-4", 2, 1), ("blocks-head-green-4", 4, 1),
              ("equips-tire-2-3", 1, -.3), ("equips-tire-2-3", 5, -.3)],
    "fire engine": [("blocks-back-red-7", -1.5, 0), ("blocks-block-red-4", -.5, 0), ("blocks-body-red-5", -.5, 1),
                    ("blocks-head-red-5", 3.5, 0), ("blocks-body-red-6", -.5, 3), ("equips-light-police-1", 5, 3),
                    ("equips-tire-7-3", 1, -.3), ("equips-tire-7-3", 5, -.3), ("pasters-logo-nil-fire", 2.7, .6)],
    "bus": [("blocks-back-yellow-5", -1.5, 0), ("blocks-body-yellow-7", .5, 0), ("blocks-head-yellow-6", 4.5, 0),
            ("equips-tire-5-3", .4, -.3), ("equips-tire-5-3", 6.1, -.3), ("pasters-letter-red-b", 2.2, .5),
            ("pasters-letter-blue-u", 3, .5), ("pasters-letter-green-s", 3.8, .5),
            ("pasters-character-animal-lion", 2, 4.1)],
    "racing car": [("blocks-back-red-3", -1, 0), ("blocks-head-red-7", 1, 0), ("blocks-front-red-5", 4, 0),
                   ("equips-tire-8-3", .5, .1), ("equips-tire-8-3", 4.7, .1), ("pasters-number-yellow-7", 2.4, .5)],
}


def draw_mock_ups(pieces):
    by_name = {piece.name_in(color): (piece, color) for piece in pieces for color in piece.tab.paints or ["white"]}
    width, height = CELL
    body = rect(0, 0, width * 3, height * 2, PAPER)
    for index, parts in enumerate(VEHICLES.values()):
        left, floor = index % 3 * width + 320, index // 3 * height + 800
        body += "".join(_place(*by_name[name], left + column * UNIT_WIDTH, floor - row * UNIT_HEIGHT)
                        for name, column, row in parts)
    return Picture(width * 3, height * 2, body).scaled(.5)


def _place(piece, color, x, y):
    picture = piece.picture(color)
    is_wheel = piece.name.startswith("equips-tire")
    if not is_wheel and not piece.name.startswith("pasters"):
        return picture.placed(x, y - picture.height)
    scale = NEW_WHEEL_SCALE if is_wheel else 1 / STICKER_SCALE
    return picture.placed(x - picture.width * scale / 2, y - picture.height * scale / 2, scale)
