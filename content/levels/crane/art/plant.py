"""The big machines that the child takes over: a tower crane and a paddle steamer."""
from kit import (BLUE, BROWN, CREAM, GLASS, INK, ORANGE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, Picture, around, at,
                 ball, block, bolt, circle_outline, dark, disc, flat, hazard_stripes, light, line, path,
                 polygon, rect, solid, star_outline, tube)
from kit.faces import bear, bust, cap, face, fox, hard_hat
from kit.signs import sign
from props.festive import bunting
from props.seaside import life_ring

from . import SHELF, centred, standing
from .signs import hook

TOWER_HEIGHT, JIB_LENGTH, TAIL_LENGTH = 1650, 2350, 720
MAST_WIDTH, JIB_DEPTH, PEAK_HEIGHT = 170, 120, 380
HOOK_SCALE = .8
DECK_LENGTH = 1700


def _mast():
    half, bays = MAST_WIDTH / 2, 9
    bay = (TOWER_HEIGHT - 110) / bays
    braces = "".join(f"M{-half} {-110 - i * bay}H{half}L{-half} {-110 - (i + 1) * bay}" for i in range(bays))
    ladder = line(f"M-22 -110V{-TOWER_HEIGHT}M22 -110V{-TOWER_HEIGHT}"
                  + "".join(f"M-22 {-y}h44" for y in range(130, TOWER_HEIGHT, 36)), STEEL, 5)
    foot = (block(-230, -70, 460, 90, SILVER, 12) + block(-160, -126, 320, 60, YELLOW, 10,
                                                          inside=hazard_stripes(-160, -126, 320, 60, 64)))
    return (ladder + tube(braces, YELLOW, 14, 4) + tube(f"M{-half} -110V{-TOWER_HEIGHT}M{half} -110V{-TOWER_HEIGHT}",
                                                        YELLOW, 24, 5)
            + "".join(bolt(x, -110 - i * bay, 8) for x in (-half, half) for i in range(1, bays)) + foot
            + bolt(-190, -30, 12) + bolt(190, -30, 12))


def _jib():
    """The origin is the top of the mast."""
    bays = JIB_LENGTH // 146
    braces = "M0 0" + f"l{JIB_LENGTH / bays / 2} {-JIB_DEPTH}l{JIB_LENGTH / bays / 2} {JIB_DEPTH}" * bays
    stays = line(f"M{90 - TAIL_LENGTH} -20L0 {-PEAK_HEIGHT}L{JIB_LENGTH * .4} {-JIB_DEPTH}M0 {-PEAK_HEIGHT}"
                 f"L{JIB_LENGTH * .8} {-JIB_DEPTH}", STEEL, 9)
    peak = (tube(f"M-80 0L0 {-PEAK_HEIGHT}L80 0M-54 -130H54L-30 -250H30", RED, 18, 5) + ball(0, -PEAK_HEIGHT, 26, STEEL)
            + line(f"M0 {-PEAK_HEIGHT - 26}v-110", STEEL, 8)
            + flat(f"M4 {-PEAK_HEIGHT - 136}q40 -16 70 4t70 0v70q-40 20 -70 0t-70 -4z", TEAL, 5))
    weights = "".join(block(x - TAIL_LENGTH, -90, 76, 250, SILVER, 12) for x in (10, 88, 166))
    winch = block(-390, -120, 200, 104, BLUE, 20) + ball(-290, -70, 36, SILVER) + bolt(-290, -70, 10, STEEL)
    tail = tube(f"M{-TAIL_LENGTH} 0H0", YELLOW, 34, 5) + weights + at(126 - TAIL_LENGTH, 40, ball(0, 0, 66, RED)
                                                                      + path(star_outline(0, 2, 44, rounding=5), CREAM))
    chords = tube(f"M0 0H{JIB_LENGTH}M70 {-JIB_DEPTH}H{JIB_LENGTH - 74}", YELLOW, 22, 5)
    return (stays + peak + winch + tail + tube(braces, YELLOW, 12, 4) + chords + block(-120, -14, 240, 60, STEEL)
            + block(JIB_LENGTH - 24, -50, 44, 100, RED, 14) + ball(JIB_LENGTH - 74, -JIB_DEPTH - 30, 18, RED, 4))


def _cab():
    body = polygon([(-160, -140), (110, -140, 50), (170, 10, 30), (130, 140, 30), (-160, 140)], 22)
    pane = polygon([(-90, -108), (88, -108), (134, 10), (120, 60), (-90, 60)], 18)
    return (solid(body, RED, "M-132 -104V20", inside=rect(-170, 84, 350, 18, CREAM))
            + solid(pane, GLASS, foot=0, inside=at(10, -10, bust(fox() + hard_hat()), 1.05)))


def _trolley():
    return (block(-90, 0, 180, 56, BLUE, 18) + "".join(ball(x, -16, 26, STEEL, 5) + bolt(x, -16) for x in (-56, 56))
            + ball(0, 50, 28, SILVER, 5) + bolt(0, 50, 8, STEEL))


def _hull():
    half = DECK_LENGTH / 2
    outline = (f"M{-half} 0H{half}Q{half - 10} 230 {half - 260} 360H{200 - half}Q{10 - half} 260 {-half} 0Z")
    paint = rect(-half, 0, DECK_LENGTH, 50, CREAM) + rect(-half, 230, DECK_LENGTH, 140, STEEL)
    portholes = "".join(ball(x, 110, 34, YELLOW, 5) + disc(x, 110, 21, GLASS) for x in (-120, 40, 200, 360))
    return (solid(outline, RED, foot=0, inside=paint) + portholes + ball(half - 230, 122, 66, CREAM)
            + at(half - 230, 112, face(), 1.2)
            + block(-half, -2, DECK_LENGTH, 24, BROWN, 8, 5))


def _deck_house():
    funnel = (solid(polygon([(-70, 0), (-84, -330), (64, -330), (70, 0)], 10), RED, "M-48 -60L-56 -150", 0,
                    inside=rect(-100, -250, 200, 84, CREAM) + path(star_outline(-6, -206, 34, rounding=4), BLUE))
              + block(-98, -360, 176, 50, light(INK, .15), 18))
    saloon = block(-740, -300, 860, 310, WHITE, 40) + "".join(
        ball(x, -190, 52, YELLOW) + disc(x, -190, 36, GLASS) + line(f"M{x - 18} -196l18 -18", WHITE, 7)
        for x in (-620, -460, -300, -140))
    bridge = (block(-310, -570, 380, 270, WHITE, 36)
              + solid(polygon([(-200, -530), (40, -530), (40, -370), (-200, -370)], 22), GLASS, foot=0,
                      inside=at(-90, -432, bust(bear() + cap(WHITE), BLUE), 1.0))
              + block(-340, -606, 450, 54, RED, 26) + ball(-110, -630, 26, YELLOW))
    return (at(-530, -320, funnel) + bridge + saloon + block(-770, -330, 920, 50, TEAL, 24)
            + life_ring(10, -180, 48))


def _ship():
    half = DECK_LENGTH / 2
    mast = (at(-110, -650, bunting(0, 0, 790, 8), angle=-11) + tube("M660 0V-830", BROWN, 18, 5)
            + flat("M668 -830q44 -16 76 4t80 0v84q-48 20 -80 0t-76 -4z", ORANGE, 5) + at(746, -786, sign("heart"), .45)
            + ball(660, -846, 20, YELLOW, 4))
    rail = tube(f"M130 -110H{half - 30}V0" + "".join(f"M{x} -110V0" for x in range(220, int(half) - 60, 120)), WHITE,
                10, 4)
    return mast + rail + _deck_house() + _hull()


def _paddle_wheel():
    blade = tube("M0 0V-150", YELLOW, 13, 4) + block(-26, -190, 52, 66, BLUE, 10, 5)
    return tube(circle_outline(0, 0, 116), YELLOW, 14, 4) + around(8, blade) + ball(0, 0, 42, BLUE) + bolt(0, 0, 14)


MAST = standing("mast", 480, TOWER_HEIGHT, _mast())
JIB_BOX = (-TAIL_LENGTH - 30, -PEAK_HEIGHT - 160, TAIL_LENGTH + JIB_LENGTH + 60, PEAK_HEIGHT + 330)
"""Left, top, width and height of the jib's picture, from the top of the mast."""
JIB = SHELF.add("jib", Picture(*JIB_BOX[2:], _jib(), *JIB_BOX[:2]))
CAB = centred("cab", 350, 296, _cab())
TROLLEY = centred("trolley", 196, 170, _trolley())
HOOK = centred("tower-hook", 100, 240 * HOOK_SCALE, at(0, -120 * HOOK_SCALE, hook(HOOK_SCALE)))
CABLE = centred("cable", 30, 64, rect(-13, -32, 7, 64, dark(STEEL)) + rect(6, -32, 7, 64, dark(STEEL)))
SHIP = SHELF.add("ship", Picture(DECK_LENGTH + 20, 1260, _ship(), -DECK_LENGTH / 2 - 10, -890))
SHIP_LIFT = 260
"""From the deck up to the middle of the ship's picture."""
PADDLE_WHEEL = centred("paddle-wheel", 400, 400, _paddle_wheel())
