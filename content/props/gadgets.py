"""The parts of the set pieces in `levels.set_pieces`. Whatever a level tints is white."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, at, ball, block, bolt, box_outline,
                 dark, disc, flat, path, pin, polygon, rect, solid, star_outline, tube)
from kit.faces import face
from kit.signs import sign

from . import WOOD, centred, standing

SEE_SAW_LENGTH, SEE_SAW_HEIGHT = 1900, 170
SEE_SAW_OUTLINE = [(-SEE_SAW_LENGTH / 2, 0), (SEE_SAW_LENGTH / 2, 0), (SEE_SAW_LENGTH / 2 - 300, 48),
                   (300 - SEE_SAW_LENGTH / 2, 48)]
SLAT_LENGTH = 200
LEAF_LENGTH = 900
KEY_WIDTH, KEY_HEIGHT = 260, 300
ROPE = "#f0d9a8"


def _see_saw():
    stripes = "".join(rect(x, 0, 190, 50, WHITE) for x in range(-855, 950, 380))
    return solid(polygon(SEE_SAW_OUTLINE, 3), RED, foot=0, inside=stripes) + pin(0, 24, 20)


def _slat():
    half = SLAT_LENGTH / 2
    return (tube(f"M0 0V-150M{-half} -156Q0 -140 {half} -156", ROPE, 9, 3) + ball(0, -148, 11, ROPE, 3)
            + tube(f"M{-half} 24H{half}", ROPE, 9, 3) + block(6 - half, 0, SLAT_LENGTH - 12, 48, WOOD, 14)
            + bolt(-66, 26) + bolt(66, 26))


def _bridge_leaf():
    half = LEAF_LENGTH / 2
    truss = "".join(f"M{x} 0l75 -120l75 120" for x in range(-450, 450, 150)) + f"M{75 - half} -120H{half - 75}"
    return (tube(truss, RED, 14, 4) + block(-half, 0, LEAF_LENGTH, 64, BLUE, 10)
            + "".join(bolt(x, 36) for x in range(-375, 450, 150)))


def _trampoline():
    springs = "".join(tube(f"M{x} 20l22 16l-44 18l44 18l-44 18l22 16", SILVER, 8, 3) for x in range(-180, 181, 120))
    dots = "".join(path(star_outline(x, 10, 15), YELLOW) for x in range(-200, 201, 80))
    return (flat(box_outline(-250, 0, 500, 130, 20), "#54467f") + springs
            + block(-270, -16, 540, 52, RED, 26, inside=dots))


def _booster():
    arrows = "".join(at(x, 0, sign("next", colour), .8) for x, colour in ((-130, CREAM), (0, YELLOW), (130, ORANGE)))
    return block(-240, -56, 480, 112, GREEN, 40) + arrows


SEE_SAW = centred("see-saw", SEE_SAW_LENGTH + 20, 110, _see_saw())
FULCRUM = standing("fulcrum", 280, SEE_SAW_HEIGHT + 10, solid(
    polygon([(-136, 10), (0, -SEE_SAW_HEIGHT - 10), (136, 10)], 24), YELLOW) + at(0, -66, face(), .9))
SLAT = centred("slat", SLAT_LENGTH + 14, 340, _slat())
BRIDGE_POST = standing("bridge-post", 90, 240, block(-28, -230, 56, 250, dark(WOOD, .15), 18)
                       + tube("M-30 -170L30 -162M-30 -148L30 -140", ROPE, 10, 3))
BRIDGE_LEAF = centred("bridge-leaf", LEAF_LENGTH + 30, 270, _bridge_leaf())
TRAMPOLINE = centred("trampoline", 560, 280, _trampoline())
BOOSTER = centred("booster", 500, 130, _booster())
BUTTON = centred("button", 300, 150, solid("M-130 60C-130 -80 130 -80 130 60Z", WHITE, foot=0))
BUTTON_RIM = centred("button-rim", 360, 70, block(-170, -26, 340, 52, STEEL, 18) + bolt(-136, 0) + bolt(136, 0))
KEY = centred("key", KEY_WIDTH, KEY_HEIGHT, block(6 - KEY_WIDTH / 2, 4 - KEY_HEIGHT / 2, KEY_WIDTH - 12, KEY_HEIGHT - 8,
                                                  WHITE, 26) + at(0, 10, sign("music", dark(WHITE, .4)), .9))
NOTE = centred("note", 130, 150, at(0, 5, sign("music", INK), 1.05) + sign("music"))
STAR = centred("star", 110, 110, flat(star_outline(0, 4, 52, rounding=7), WHITE, 4))
DROP = centred("drop", 70, 70, disc(0, 0, 30, dark(WHITE, .12)) + disc(-3, -4, 25, WHITE))
