"""What shows where to strike, and what a blow leaves behind. Whatever a level tints is white."""
import random

from kit import CREAM, RED, WHITE, ball, dark, disc, line, path, polar, polygon, solid, stroke

from . import centred

CRACK_SIZE = 500


def _cracks(reach):
    """They spread from the middle of the left edge, the same way for every reach."""
    rng, drawing = random.Random(2), ""
    for heading in (-52, -22, 6, 44):
        x, y = 10 - CRACK_SIZE / 2, 0
        for step in range(6):
            length, swerve = rng.uniform(52, 86) - abs(heading) * .4, rng.uniform(14, 36) * (-1) ** step
            end, twig = polar(length, heading + swerve, x, y), polar(48, heading - 2.4 * swerve, x, y)
            if step < reach:
                drawing += line("M{} {}L{} {}".format(x, y, *end), WHITE, 6 + 2.4 * (reach - step))
                drawing += line("M{} {}L{} {}".format(x, y, *twig), WHITE, 6) if step % 2 else ""
            x, y = end
    return drawing


def _dust():
    lobes = ((-62, 20, 52), (60, 22, 54), (0, 34, 54), (-22, -24, 62), (40, -20, 48))
    return "".join(disc(x, y + drop, radius, colour) for drop, colour in ((8, dark(WHITE, .1)), (0, WHITE))
                   for x, y, radius in lobes)


def _bubble():
    return path("M-46 132A140 140 0 1 1 10 140L-70 200Z", WHITE, **stroke(dark(CREAM, .4), 7))


CRACKS = [centred(f"cracks-{reach}", CRACK_SIZE, CRACK_SIZE, _cracks(reach)) for reach in (2, 4, 6)]
CHIP = centred("chip", 80, 70, solid(polygon([(-34, -6), (-8, -30), (32, -18), (28, 22), (-18, 30)], 7), WHITE, foot=12,
                                     edge=4))
DUST = centred("dust", 240, 200, _dust())
BULLSEYE = centred("bullseye", 140, 140, ball(0, 0, 64, RED) + disc(0, 0, 44, CREAM) + disc(0, 0, 27, RED)
                   + disc(0, 0, 10, CREAM))
SPEECH_BUBBLE = centred("speech-bubble", 300, 420, _bubble())
