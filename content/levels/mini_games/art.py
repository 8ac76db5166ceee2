"""The pictures of the controllers and of the mini-games' machines, in the toy set of the rest."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, Picture, at, ball,
                 block, circle_outline, dark, disc, hazard_stripes, light, line, polygon, solid, tube)
from kit.buttons import GO, WORK, button, button_face
from kit.faces import bear, bust, cap
from kit.signs import sign
from scenes import Shelf

SHELF = Shelf("mini_games")

BUTTON_SIZE = 220
CRANK_BASE, CRANK_KNOB, CRANK_REACH = 340, 190, 120
TRACK_LENGTH, TRACK_HEIGHT, SLIDER_KNOB = 760, 130, 190
WHEEL_SIZE = 400


def _track(length, height):
    well = block(-length / 2, -height / 2, length, height, dark(CREAM, .35), height / 2)
    notches = "".join(disc(x, 0, 10, dark(CREAM, .55)) for x in range(round(-length / 2 + 70), round(length / 2 - 60), 155))
    return Picture.centred(length + 20, height + 30, well + notches)


def _crank_base():
    face = ball(0, 0, CRANK_BASE / 2 - 14, light(BLUE, .15)) + disc(0, 0, CRANK_BASE / 2 - 48, light(BLUE, .45))
    ticks = "".join(at(0, 0, line("M0 -140V-118", WHITE, 10), angle=a) for a in range(0, 360, 45))
    return Picture.centred(CRANK_BASE + 20, CRANK_BASE + 30, face + ticks + ball(0, 0, 30, SILVER))


def _crank_arm():
    return Picture.centred(70, CRANK_REACH + 70, block(-24, -CRANK_REACH / 2 - 24, 48, CRANK_REACH + 48, SILVER, 24))


def _crank_knob():
    grip = disc(0, 0, 48, dark(WORK, .2)) + disc(0, 5, 42, light(WORK, .3))
    return button(WORK, grip, CRANK_KNOB)


def _wheel():
    r = WHEEL_SIZE / 2 - 16
    rim = tube(circle_outline(0, 0, r - 22), dark(RED, .05), 44) + line(f"M{-r + 30} 0H{r - 30}", SILVER, 30)
    spoke = line(f"M0 0V{r - 30}", SILVER, 30)
    hub = ball(0, 0, 58, RED) + at(0, -2, sign("horn", WHITE), .5)
    top = block(-18, -r - 16, 36, 48, YELLOW, 10)
    return Picture.centred(WHEEL_SIZE, WHEEL_SIZE + 20, rim + spoke + hub + top)


def _frame():
    return Picture.centred(280, 280, block(-125, -125, 250, 250, CREAM, 40, inside=block(-105, -105, 210, 210,
                                                                                           light(BLUE, .7), 28)))


TRACK = SHELF.add("slider_track", _track(TRACK_LENGTH, TRACK_HEIGHT))
SLIDER = SHELF.add("slider_knob", button(WORK, "", SLIDER_KNOB))
CRANK_BASE_ART = SHELF.add("crank_base", _crank_base())
CRANK_ARM = SHELF.add("crank_arm", _crank_arm())
CRANK_KNOB_ART = SHELF.add("crank_knob", _crank_knob())
WHEEL = SHELF.add("steering_wheel", _wheel())
UP = SHELF.add("button_up", button(WORK, "up", BUTTON_SIZE))
DOWN = SHELF.add("button_down", button(WORK, "down", BUTTON_SIZE))
GRAB = SHELF.add("button_grab", button(YELLOW, "bolt", BUTTON_SIZE))
DROP = SHELF.add("button_drop", button(BLUE, "download", BUTTON_SIZE))
GO_BUTTON = SHELF.add("button_go", button(GO, "play", BUTTON_SIZE))
OK = SHELF.add("button_ok", button(GO, "check", BUTTON_SIZE))
FRAME = SHELF.add("selector_frame", _frame())


# The machines of the pieces.
BOAT_LENGTH, BOAT_DRAUGHT = 1300, 200


def _boat():
    """A ferry's hull, its deck along the top edge, with portholes and a life ring."""
    half = BOAT_LENGTH / 2
    hull = solid(polygon([(-half, 0), (half, 0), (half - 90, BOAT_DRAUGHT), (-half + 60, BOAT_DRAUGHT)], 24), RED,
                 f"M{-half + 30} 14H{half - 30}")
    band = block(-half - 6, -14, BOAT_LENGTH + 12, 36, WHITE, 12)
    portholes = "".join(ball(x, 100, 26, GLASS) for x in range(round(-half + 200), round(half - 120), 230))
    ring = ball(half - 150, 110, 40, WHITE, inside=disc(half - 150, 110, 18, dark(RED, .05)))
    return Picture.centred(BOAT_LENGTH + 40, 2 * BOAT_DRAUGHT + 60, hull + band + portholes + ring)


def _gangway(length):
    return Picture.centred(length + 20, 50, block(-length / 2, -16, length, 32, BROWN, 10))


def _barrier(length):
    return Picture.centred(length + 20, 60, block(-length / 2, -20, length, 40, WHITE, 20,
                                                  inside=hazard_stripes(-length / 2, -20, length, 40, 70, (WHITE, RED))))


def _lorry():
    bed = block(-360, -40, 620, 80, ORANGE, 12) + block(-350, -130, 20, 100, dark(ORANGE, .2), 6)
    cab = block(250, -190, 150, 230, YELLOW, 26, inside=block(280, -170, 90, 80, GLASS, 14))
    return Picture.centred(800, 280, bed + cab)


def _magnet(lit):
    body = solid("M-110 -30H110V40C110 90 -110 90 -110 40Z", RED if lit is None else (YELLOW if lit == "yellow" else GREEN))
    poles = block(-110, 48, 80, 40, SILVER, 8) + block(30, 48, 80, 40, SILVER, 8)
    return Picture.centred(260, 180, block(-16, -80, 32, 60, STEEL, 10) + body + poles)


def _box():
    return Picture.centred(190, 190, block(-85, -85, 170, 170, BROWN, 16,
                                           inside=line("M-60 -60L60 60M60 -60L-60 60", dark(BROWN, .25), 14)))


def _cannon():
    barrel = at(0, 0, block(-40, -70, 300, 140, STEEL, 60), angle=-30)
    wheel = ball(0, 40, 80, BROWN) + ball(0, 40, 22, SILVER)
    return Picture.centred(560, 420, barrel + wheel)


def _muzzle():
    return Picture.centred(120, 120, ball(0, 0, 50, STEEL, inside=disc(0, 0, 34, INK)))


def _arrow():
    """Points down at where a thing is to go."""
    return Picture.centred(200, 200, solid(polygon([(-40, -90), (40, -90), (40, 0), (90, 0), (0, 90), (-90, 0),
                                                     (-40, 0)], 14), YELLOW))


def _ball():
    return Picture.centred(130, 130, ball(0, 0, 56, dark(STEEL, .4)))


def _cabin():
    cab = block(-150, -110, 300, 220, BLUE, 30, inside=block(-120, -90, 240, 90, GLASS, 16))
    return Picture.centred(320, 360, line("M0 -170V-110", SILVER, 16) + cab)


def _deck(length):
    return Picture.centred(length + 20, 70, block(-length / 2, -25, length, 50, SILVER, 14,
                                                  inside=hazard_stripes(-length / 2, 12, length, 13, 40)))


def _lamp(color):
    return Picture.centred(110, 110, ball(0, 0, 44, color))


BOAT = SHELF.add("boat", _boat())
GANGWAY = SHELF.add("gangway", _gangway(160))
def _post(height):
    stripes = hazard_stripes(-30, -height / 2, 60, height, 90, (WHITE, RED))
    return Picture.centred(80, height + 20, block(-30, -height / 2, 60, height, WHITE, 24, inside=stripes)
                           + ball(0, -height / 2 + 4, 36, YELLOW))


POST_HEIGHT = 520
BARRIER = SHELF.add("barrier", _post(POST_HEIGHT))
STICK = SHELF.add("stick", _barrier(300))
LORRY = SHELF.add("lorry", _lorry())
MAGNET = SHELF.add("magnet", _magnet(None))
MAGNET_YELLOW = SHELF.add("magnet_yellow", _magnet("yellow"))
MAGNET_GREEN = SHELF.add("magnet_green", _magnet("green"))
BOX = SHELF.add("box", _box())
CANNON = SHELF.add("cannon", _cannon())
CANNON_BALL = SHELF.add("cannon_ball", _ball())
MUZZLE = SHELF.add("cannon_muzzle", _muzzle())
ARROW = SHELF.add("arrow_down", _arrow())
CABIN = SHELF.add("cable_cabin", _cabin())
DECK = SHELF.add("lift_deck", _deck(1200))
RED_LAMP = SHELF.add("lamp_red", _lamp(RED))
GREEN_LAMP = SHELF.add("lamp_green", _lamp(GREEN))


def _hanger(height):
    """Two rods from the ends of a platform up to the wheel that runs on the cable."""
    rods = line(f"M-520 {height / 2 - 10}L0 {-height / 2 + 40}L520 {height / 2 - 10}", STEEL, 22)
    return Picture.centred(1100, height + 40, rods + ball(0, -height / 2 + 40, 46, RED) + ball(0, -height / 2 + 40, 16, SILVER))


def _mast(height):
    return Picture.centred(120, height + 20, block(-30, -height / 2, 60, height, STEEL, 20)
                           + ball(0, -height / 2 + 10, 44, YELLOW))


def _lamp_post(height):
    return Picture.centred(150, height + 20, block(-18, -height / 2, 36, height, STEEL, 14)
                           + block(-62, -height / 2 - 4, 124, 124, INK, 36))


HANGER = SHELF.add("cable_hanger", _hanger(560))
MAST = SHELF.add("cable_mast", _mast(820))
LAMP_POST = SHELF.add("lamp_post", _lamp_post(640))


CARRIER_LENGTH, CARRIER_HEIGHT = 1300, 300
"""The car carrier's deck, whose top is the picture's top edge, and the height down to its axles."""
CARRIER_WHEEL = 70
CARRIER_BUMPER = 30
"""How far the cab's bumper stands out beyond the deck."""
CARRIER_AXLES = (-CARRIER_LENGTH / 2 + 190, -CARRIER_LENGTH / 2 + 360, CARRIER_LENGTH / 2 - 110)


def _carrier():
    """A lorry whose deck runs over its cab, so that a vehicle can drive off over the front."""
    half, top = CARRIER_LENGTH / 2, -CARRIER_HEIGHT / 2
    chassis = block(-half + 70, top + 170, CARRIER_LENGTH - 160, 50, STEEL, 14)
    cab = block(half - 360, top + 40, 330, 210, YELLOW, 34,
                inside=block(half - 200, top + 70, 140, 110, GLASS, 20, inside=at(half - 130, top + 130,
                                                                                     bust(bear(WHITE) + cap(GREEN), GREEN),
                                                                                     .55)))
    lamp = ball(half - 50, top + 200, 18, YELLOW)
    bumper = block(half - 60, top + 222, 60 + CARRIER_BUMPER, 34, INK, 12)
    deck = block(-half, top, CARRIER_LENGTH, 56, ORANGE, 16,
                 inside=hazard_stripes(-half + 12, top + 30, CARRIER_LENGTH - 24, 16, 60))
    return Picture.centred(CARRIER_LENGTH + 2 * CARRIER_BUMPER + 40, CARRIER_HEIGHT + 40, chassis + cab + lamp + bumper + deck)


def _tyre(radius):
    return Picture.centred(2 * radius + 20, 2 * radius + 20, ball(0, 0, radius, light(INK, .12))
                           + ball(0, 0, radius * .52, SILVER) + disc(0, 0, radius * .16, STEEL))


TOW_BAR_LENGTH = 320


def _tow_bar(length):
    """A bar from a lorry's hitch, at its right end, to the hook at its left that takes a vehicle's nose."""
    half = length / 2
    hook = line(f"M{-half + 24} 0C{-half - 30} 0 {-half - 30} 60 {-half + 10} 60", STEEL, 22)
    return Picture.centred(length + 80, 110, hook + block(-half, -16, length, 32, YELLOW, 14,
                                                          inside=hazard_stripes(-half + 8, -8, length - 16, 16, 50))
                           + ball(half - 16, 0, 26, SILVER))


CARRIER = SHELF.add("car_carrier", _carrier())
CARRIER_TYRE = SHELF.add("carrier_tyre", _tyre(CARRIER_WHEEL))
TAILGATE = SHELF.add("carrier_tailgate", _barrier(320))
TOW_BAR = SHELF.add("tow_bar", _tow_bar(TOW_BAR_LENGTH))


def _gantry(width, height):
    """Two legs and a beam, from which a magnet hangs on a trolley."""
    legs = "".join(block(x - 30, -height / 2 + 40, 60, height - 40, YELLOW, 14) for x in (-width / 2 + 30, width / 2 - 30))
    beam = block(-width / 2, -height / 2, width, 80, YELLOW, 16,
                 inside=hazard_stripes(-width / 2 + 10, -height / 2 + 50, width - 20, 20, 60))
    return Picture.centred(width + 20, height + 20, legs + beam)


def _trolley():
    return Picture.centred(160, 90, block(-70, -30, 140, 60, STEEL, 16) + ball(-40, -30, 20, SILVER)
                           + ball(40, -30, 20, SILVER))


MAGNET_SPAN, MAGNET_TOP = 1000, 950
"""From a magnet lorry's box to its lorry's bed, and from the ground up to where the magnet carries the box."""
GANTRY_HEADROOM = 380
"""From the magnet at its highest up to the gantry's beam."""
TROLLEY = SHELF.add("magnet_trolley", _trolley())
GANTRY = SHELF.add("magnet_gantry", _gantry(MAGNET_SPAN + 700, MAGNET_TOP + GANTRY_HEADROOM + 40))
