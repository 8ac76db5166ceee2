"""What every level has: coins, signs, the barriers at its ends and the finish."""
from kit import (BLUE, BROWN, GREEN, ORANGE, PINK, RED, SILVER, WHITE, YELLOW, at, ball, block,
                 box_outline, disc, hazard_stripes, path, polygon, solid, star_outline)
from kit.signs import sign
from props.festive import bunting, chequers, party_balloon
from scenes import Shelf
from skeletons.cast.coin import coin

SHELF = Shelf("furniture")
ARCH_SPAN, ARCH_HEIGHT = 900, 1000


def _signpost(name, board):
    return SHELF.standing(name, 260, 400, block(-13, -230, 26, 250, BROWN, 8) + at(0, -285, board))


def _round_sign(colour, symbol):
    return ball(0, 0, 100, WHITE) + disc(0, 0, 82, colour) + sign(symbol)


def _barrier():
    legs = "".join(block(x - 13, -300, 26, 310, SILVER, 8) + block(x - 36, -26, 72, 40, ORANGE, 10)
                   + ball(x, -326, 30, YELLOW) for x in (-90, 90))
    boards = "".join(solid(box_outline(-140, y, 280, 70, 14), WHITE, foot=0,
                           inside=hazard_stripes(-140, y, 280, 70, 80, (WHITE, RED))) for y in (-280, -170))
    return legs + boards


def _arch():
    half, top = ARCH_SPAN / 2, -ARCH_HEIGHT
    stripes = "".join(path(polygon([(-40, y), (40, y - 40), (40, y + 20), (-40, y + 60)]), RED)
                      for y in range(top, 0, 120))
    post = (solid(box_outline(-26, top, 52, ARCH_HEIGHT, 20), WHITE, foot=0, inside=stripes)
            + block(-60, -50, 120, 70, BLUE, 16) + ball(0, top - 20, 42, YELLOW))
    banner = solid(box_outline(-half, top + 40, ARCH_SPAN, 150, 12), WHITE, foot=0,
                   inside=chequers(-half, top + 40, 18, 3, 50))
    badge = ball(0, top + 100, 125, BLUE) + at(0, top + 94,
                                               solid(star_outline(0, 0, 96, .55, rounding=14), YELLOW, foot=10))
    return bunting(-half, top + 215, ARCH_SPAN, 9) + banner + badge + at(-half, 0, post) + at(half, 0, post)


def _balloons():
    return "".join(at(0, -4, party_balloon(colour, string), angle=angle) for colour, string, angle in
                   ((BLUE, 300, -16), (PINK, 310, 15), (YELLOW, 390, -2), (RED, 230, 3)))


def _flag():
    cloth = solid("M0 -560Q70 -590 130 -560T250 -560V-400Q190 -370 130 -400T0 -400Z", WHITE, foot=0,
                  inside=chequers(0, -600, 6, 6, 44))
    return (cloth + block(-12, -580, 24, 590, SILVER, 10) + ball(0, -592, 24, YELLOW)
            + block(-50, -36, 100, 50, BLUE, 14))


COIN = SHELF.add("coin", coin().picture())
GO_SIGN = _signpost("go-sign", _round_sign(GREEN, "right"))
UP_SIGN = _signpost("up-sign", _round_sign(BLUE, "up"))
BARRIER = SHELF.standing("barrier", 300, 370, _barrier())
ARCH = SHELF.standing("arch", ARCH_SPAN + 140, ARCH_HEIGHT + 80, _arch())
BALLOONS = SHELF.standing("balloons", 340, 530, _balloons())
FLAG = SHELF.standing("flag", 530, 630, _flag())
