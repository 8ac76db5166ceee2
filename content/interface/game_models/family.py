"""The countdown bar with its alarm clock, and the fish of the penguin's score."""
from kit import (CREAM, GREEN, INK, RED, TEAL, Picture, at, ball, block, box_outline, dark, disc, light, line, solid,
                 stroke)

COMMON = "assets/images/scene/common"
FRAME_SIZE, BAR_SIZE, CLOCK_SIZE = (775, 37), (778, 41), (74, 85)


def time_bar_frame():
    """The empty track that the bar runs down in."""
    width, height = FRAME_SIZE
    return Picture.centred(width, height, block(-width / 2 + 2, -height / 2 + 2, width - 4, height - 4,
                                                dark(CREAM, .25), radius=16, edge=4))


def time_bar():
    """The time still left: green, with a paler band along its top."""
    width, height = BAR_SIZE
    outline = box_outline(-width / 2 + 3, -height / 2 + 3, width - 6, height - 6, 17)
    band = line(f"M{-width / 2 + 20:g} {-height / 2 + 12:g}H{width / 2 - 20:g}", light(GREEN, .5), 7)
    return Picture.centred(width, height, solid(outline, GREEN, foot=6, edge=4) + band)


def alarm_clock():
    """A round red alarm clock with two bells and a cream face at ten past ten."""
    width, height = CLOCK_SIZE
    bells = (at(-20, -28, ball(0, 0, 11, dark(RED, .05), edge=3)) + at(20, -28, ball(0, 0, 11, dark(RED, .05), edge=3)))
    feet = line("M-18 34L-24 40M18 34L24 40", dark(RED, .35), 6)
    body = ball(0, 6, 30, RED, edge=4) + disc(0, 6, 22, CREAM, **stroke(dark(CREAM, .3), 2))
    hands = line("M0 6L-9 -4M0 6L12 0", INK, 4) + disc(0, 6, 3, INK)
    return Picture.centred(width, height, feet + bells + body + hands)


def fish():
    """The fish that a penguin scores: blue-green, tail to the left, with one eye."""
    outline = ("M-62 0C-40 -34 10 -42 44 -14C52 -8 60 -4 66 0C60 4 52 8 44 14C10 42 -40 34 -62 0Z")
    tail = "M-56 0L-86 -26C-80 -8 -80 8 -86 26Z"
    body = solid(tail, dark(TEAL, .1), foot=6, edge=5) + solid(outline, TEAL, "M-30 -18C-14 -26 6 -26 20 -20", 10, 5)
    gill = line("M18 -16C10 -6 10 6 18 16", dark(TEAL, .3), 5)
    eye = disc(38, -6, 8, CREAM) + disc(40, -6, 4, INK)
    return Picture.centred(180, 100, body + gill + eye)


def bake(out):
    out.picture(f"{COMMON}/time_bar_frame.png", time_bar_frame())
    out.picture(f"{COMMON}/time_bar.png", time_bar())
    out.picture(f"{COMMON}/clock.png", alarm_clock())
    out.picture("assets/images/scene/penguin/fish_score.png", fish())
