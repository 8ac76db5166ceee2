"""The funfair."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, around, at, ball,
                 block, box_outline, circle_outline, disc, flat, light, line, path, polygon, rect, solid, star_outline,
                 tube)
from kit.faces import bust, face
from kit.wild_animals import elephant, lion, monkey
from places.backgrounds import town

from . import WOOD, centred, prop, standing
from .festive import PARTY_COLOURS, awning, bunting, ice_cream, party_balloon, pennant

BASKET_FLOOR = 1700
"""The length of the balloon basket's floor, which lies along the middle of its picture."""
WHEEL_HUB = 660
"""The height of the big wheel's hub on its stand."""


def _tent(colour, star):
    walls = "".join(rect(x, -400, 70, 420, WHITE) for x in range(-385, 400, 140))
    gores = "".join(path(polygon([(0, -760), (x, -380), (x + 84, -380)]), WHITE) for x in range(-378, 400, 168))
    return (pennant(0, -730, YELLOW) + solid(box_outline(-420, -400, 840, 420), colour, foot=0, inside=walls)
            + flat("M-170 10Q-120 -200 0 -330Q120 -200 170 10Z", "#54467f") + at(0, -130, bust(star, PURPLE), 1.2)
            + solid("M-470 -380Q-160 -500 0 -740Q160 -500 470 -380Z", colour, foot=0, inside=gores)
            + "".join(ball(x, -376, 34, YELLOW, 4) for x in range(-448, 449, 64)))


def _booth():
    balloons = "".join(at(250, -200, party_balloon(colour, string), angle=angle)
                       for colour, string, angle in ((GREEN, 330, 2), (RED, 260, 16), (BLUE, 400, 11)))
    return (balloons + rect(-200, -520, 400, 320, "#54467f") + at(0, -330, bust(monkey(), RED), 1.15)
            + tube("M-200 -200V-520M200 -200V-520", YELLOW, 22, 4) + block(-230, -220, 460, 240, PURPLE)
            + flat(star_outline(0, -110, 66, rounding=8), YELLOW) + awning(-260, -590, 520, ORANGE))


def _lollipop(colour):
    swirl = line("M0 -370" + "".join(f"a{r} {r} 0 0 1 {2 * r * (-1) ** i} 0" for i, r in enumerate(range(14, 130, 22))),
                 WHITE, 18)
    return tube("M0 10V-280", WHITE, 18, 4) + ball(0, -370, 116, colour, inside=swirl)


def _snowman():
    return (tube("M-70 -190L-160 -260M70 -190L160 -260", BROWN, 9, 3) + ball(0, -110, 120, WHITE)
            + ball(0, -290, 84, WHITE)
            + at(0, -296, face("smile"), 1.4) + flat("M0 -290l56 10l-56 12Z", ORANGE, 3)
            + block(-76, -228, 152, 36, RED, 18) + disc(0, -140, 12, PINK) + disc(0, -90, 12, TEAL)
            + solid(polygon([(-60, -350), (20, -500), (60, -350)], 10), "#eab468", foot=0))


def _bunting():
    stripes = line("".join(f"M-20 {y}l40 -24" for y in range(-620, 30, 70)), RED, 24)
    pole = block(-14, -660, 28, 680, WHITE, 10, inside=stripes) + ball(0, -676, 30, YELLOW)
    return bunting(-450, -640, 900, 9) + at(-450, 0, pole) + at(450, 0, pole)


def _balloon_basket():
    half = BASKET_FLOOR / 2
    weave = line("".join(f"M{x} 0v120" for x in range(-800, 850, 50)) + f"M{-half} 62H{half}", BROWN, 6)
    bunches = "".join(at(x, 0, party_balloon(PARTY_COLOURS[(i + x // 300) % 6], string), 2.3, angle)
                      for x in (-620, 0, 620)
                      for i, (string, angle) in enumerate(((300, -9), (310, 9), (210, -15), (215, 15), (245, 0))))
    bags = "".join(line(f"M{x} 100v50", CREAM, 6) + ball(x, 176, 40, "#f0d9a8") for x in (-600, -200, 200, 600))
    return (bunches + bags + solid(box_outline(-half, 0, BASKET_FLOOR, 120, 30), WOOD, inside=weave)
            + block(-half, 0, BASKET_FLOOR, 36, RED, 14))


def _skittle():
    outline = "M24 220Q-16 150 14 104Q34 74 24 52C4 -16 86 -16 66 52Q56 74 76 104Q106 150 66 220Z"
    return solid(outline, WHITE, inside=line("M0 66H90M0 86H90", RED, 11), foot=10, edge=5) + at(45, 146, face(), .7)


def _present(colour, ribbon):
    return (block(0, 0, 150, 150, colour, 12, inside=rect(60, 0, 30, 150, ribbon) + rect(0, 56, 150, 30, ribbon))
            + at(75, 71, around(4, flat("M0 0Q-30 -46 0 -46Q30 -46 0 0Z", light(ribbon, .3), 3), 45)
                 + flat(circle_outline(0, 0, 11), ribbon, 3)))


def _hoop():
    ring = circle_outline(0, 0, 380)
    return (tube(ring, PURPLE, 44) + around(16, ball(0, -380, 17, YELLOW, 3))
            + solid(star_outline(0, -420, 84, rounding=12), YELLOW, foot=8) + at(0, -424, face("grin"), .8))


HOOP = centred("hoop", 830, 1020, _hoop())
TENTS = [standing("red-tent", 980, 890, _tent(RED, lion())), standing("blue-tent", 980, 890, _tent(BLUE, elephant()))]
BOOTH = standing("booth", 860, 740, _booth())
LOLLIPOPS = [standing(f"lollipop-{number}", 250, 500, _lollipop(colour)) for number, colour in enumerate((RED, TEAL))]
ICE_CREAM = standing("ice-cream", 300, 860, at(0, 20, ice_cream([BROWN, "#9be8c4", PINK]), 1.65))
SNOWMAN = standing("snowman", 350, 510, _snowman())
BUNTING = standing("bunting", 980, 720, _bunting())
BIG_WHEEL = centred("big-wheel", 1180, 1180, at(0, 0, town.big_wheel(), 1.7))
WHEEL_STAND = standing("wheel-stand", 620, WHEEL_HUB + 30,
                       tube(f"M-270 10L0 {-WHEEL_HUB}L270 10M-190 -180H190", PURPLE, 36))
BALLOON_BASKET = centred("balloon-basket", BASKET_FLOOR + 140, 2000, _balloon_basket())
PARTY_BALLOONS = [centred(f"party-balloon-{number}", 150, 340, at(0, 165, party_balloon(colour, 130), 1.25))
                  for number, colour in enumerate(PARTY_COLOURS)]
SKITTLE = prop("skittle", 90, 220, _skittle())
PRESENT = prop("present", 150, 150, _present(PURPLE, YELLOW))
GUMBALL = prop("gumball", 120, 120, ball(60, 60, 60, TEAL, inside=line("M0 80Q60 20 120 60", WHITE, 18)))
STILT = centred("stilt", 1000, 60, rect(-500, -22, 1000, 44, light(INK, .6)) + rect(-500, -17, 1000, 34, WHITE))
