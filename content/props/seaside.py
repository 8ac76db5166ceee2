"""The beach, and the pirates' island."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, around, at, ball, block,
                 box_outline, circle_outline, dark, disc, ellipse, flat, light, line, path, polygon, rect, solid,
                 star_outline, tube)
from kit.faces import both_sides, bust, cap, panda, pig
from places.backgrounds import harbour, land

from . import WOOD, centred, prop, standing
from .festive import awning, bunting, ice_cream, pennant

SAND = "#f7c65e"


def life_ring(x, y, radius):
    ring = circle_outline(x, y, radius)
    return (tube(ring, WHITE, radius * .6, 4)
            + line(ring, RED, radius * .6, stroke_dasharray=radius * .785, stroke_linecap="butt"))


def _tower(x, width, height):
    merlons = "".join(block(x + (i - 1.5) * width / 2.6 + 6, -height - 36, width / 3.6, 60, SAND, 8, 5)
                      for i in range(3))
    return (merlons + block(x - width / 2, -height, width, height + 20, SAND, 14)
            + rect(x - 16, 50 - height, 32, 56, dark(SAND, .45), 16))


def _sandcastle():
    return (pennant(0, -490, RED) + both_sides(pennant(230, -340, BLUE, .7)) + _tower(0, 190, 470)
            + block(-230, -210, 460, 230, SAND) + both_sides(_tower(230, 150, 320))
            + rect(-56, -140, 112, 200, dark(SAND, .45), 56) + flat(star_outline(0, -290, 40, rounding=7), PINK, 4))


def _bucket():
    return (at(70, -10, tube("M0 0V-150", GREEN, 12, 4) + block(-26, -200, 52, 66, GREEN, 16, 5), angle=18)
            + solid(polygon([(-86, -110), (26, -110), (12, 4), (-72, 4)], 10), RED, "M-66 -86l6 46")
            + line("M-84 -104Q-30 -20 24 -104", YELLOW, 7))


def _surfboards():
    def board(colour):
        return solid("M-40 20Q-84 -260 0 -420Q84 -260 40 20Z", colour, foot=0,
                     inside=rect(-13, -420, 26, 440, WHITE) + at(0, -250, around(5, disc(0, -22, 17, CREAM))
                                                                 + disc(0, 0, 13, ORANGE)))
    return at(-90, 0, board(TEAL), angle=-9) + at(90, 0, board(YELLOW), .9, 10) + board(PINK)


def _lifeguard():
    return (tube("M-130 10L-90 -340M130 10L90 -340M-116 -90H116M-104 -210H104", WHITE, 20, 4)
            + tube("M-130 -400V-680M130 -400V-680", WHITE, 12, 4) + at(0, -550, bust(panda() + cap(RED), YELLOW))
            + block(-160, -450, 320, 130, RED) + life_ring(0, -384, 40) + awning(-190, -740, 380, RED))


def _ice_cream_stand():
    wheels = both_sides(ball(130, -54, 54, PINK) + disc(130, -54, 18, WHITE))
    cones = "".join(at(x, -100, ice_cream([colour]), .34) for x, colour in ((-110, PINK), (0, YELLOW), (110, BROWN)))
    return (tube("M-190 -260V-520M190 -260V-520", WHITE, 14, 4) + at(0, -360, bust(pig(), WHITE))
            + block(-220, -260, 440, 200, TEAL, 26) + cones + wheels + at(0, -560, ice_cream([PINK, CREAM]), .6)
            + awning(-250, -580, 500, PINK))


def _pirate_ship():
    hull = "M-640 -420H-380L-350 -300H420L460 -380H640Q600 -60 420 0H-480Q-620 -120 -640 -420Z"
    planks = line("".join(f"M-660 {y}H660" for y in range(-350, 0, 60)), dark(BROWN, .2), 6)
    ports = "".join(ball(x, -190, 40, YELLOW) + disc(x, -190, 25, GLASS) for x in range(-360, 400, 180))

    def mast(height, half, emblem):
        top = 90 - height
        sail = f"M{-half} {top}H{half}q70 190 0 380Q0 {top + 330} {-half} {top + 380}q70 -190 0 -380Z"
        stripes = "".join(rect(x, top, 60, 400, RED) for x in range(-half + 40, half + 60, 120))
        return (pennant(0, -height, "#4d4573", 1.1) + block(-16, -height, 32, height - 280, WOOD, 12)
                + solid(sail, CREAM, foot=0, inside="" if emblem else stripes) + at(24, top + 170, emblem))

    skull = (line("M-100 -60L100 100M100 -60L-100 100", "#4d4573", 28) + ball(0, 0, 74, WHITE)
             + both_sides(disc(28, -2, 17, INK)) + line("M-26 36q26 22 52 0", INK, 8))
    return (bunting(-180, -990, 520, 6) + at(340, 0, mast(880, 150, "")) + at(-180, 0, mast(1000, 220, skull))
            + solid(hull, BROWN, inside=planks + rect(-660, -300, 1320, 34, YELLOW)) + ports)


def _chest(is_open):
    bands = both_sides(rect(100, -400, 36, 420, YELLOW))
    box = block(-190, -170, 380, 180, BROWN, 16, inside=bands)
    if not is_open:
        lid = solid("M-190 -166Q-190 -290 -100 -290H100Q190 -290 190 -166Z", BROWN, "M-80 -262H40", 0, inside=bands)
        return box + lid + block(-36, -204, 72, 90, YELLOW, 18) + rect(-8, -176, 16, 36, INK, 8)
    gold = "".join(ball(x, -176 - (150 - abs(x)) * .42 + row * 40, 32, YELLOW, 4)
                   for row in (0, 1) for x in range(-144 + row * 20, 150, 46))
    return (block(-190, -390, 380, 230, BROWN, 60) + rect(-160, -360, 320, 200, "#b8324f", 40) + gold + box
            + block(-36, -170, 72, 60, YELLOW, 14))


def _totem():
    def head(y, colour):
        return (block(-90, y, 180, 190, colour, 30)
                + both_sides(disc(42, y + 62, 28, WHITE) + disc(40, y + 64, 13, INK))
                + flat(box_outline(-54, y + 112, 108, 44, 20), WHITE, 5) + line(f"M-18 {y + 114}v40m36 0v-40", INK, 4))
    feathers = "".join(at(0, -340, flat("M0 0Q-44 -110 0 -170Q44 -110 0 0Z", colour, 5), angle=angle)
                       for colour, angle in ((RED, -42), (RED, 42), (YELLOW, -20), (YELLOW, 20), (GREEN, 0)))
    return feathers + head(-180, TEAL) + head(-366, ORANGE)


def _fern():
    leaves = "".join(at(0, 6, solid("M0 0Q-70 -130 0 -240Q70 -130 0 0Z", dark("#3fbf7f", abs(angle) / 400), foot=0,
                                    edge=0) + line("M0 0V-190", light(GREEN, .3), 5), angle=angle)
                     for angle in (-66, 66, -34, 34, 0))
    return leaves + at(50, -70, around(5, ellipse(0, -26, 20, 28, "#ff6f91")) + disc(0, 0, 14, YELLOW))


SANDCASTLE = standing("sandcastle", 680, 650, _sandcastle())
BUCKET = standing("bucket", 340, 220, _bucket())
SURFBOARDS = standing("surfboards", 400, 430, _surfboards())
LIFEGUARD = standing("lifeguard", 420, 760, _lifeguard())
ICE_CREAM_STAND = standing("ice-cream-stand", 540, 830, _ice_cream_stand())
PALM = standing("palm", 860, 900, at(-90, 0, land.palm("#2fb56f"), 1.7))
PARASOLS = [standing(f"parasol-{number}", 560, 470, at(0, 0, harbour.parasol(colour), 1.5))
            for number, colour in enumerate((RED, BLUE))]
HUTS = [standing(f"hut-{number}", 440, 470, at(0, 0, harbour.beach_hut(colour), 1.9))
        for number, colour in enumerate((RED, TEAL, ORANGE))]
PIRATE_SHIP = standing("pirate-ship", 1300, 1170, _pirate_ship())
CHEST, OPEN_CHEST = standing("chest", 400, 400, _chest(False)), standing("open-chest", 400, 400, _chest(True))
TOTEM = standing("totem", 280, 520, _totem())
FERN = standing("fern", 470, 250, _fern())
SAND_PIE = prop("sand-pie", 130, 120,
                solid(polygon([(0, 120), (16, 0), (114, 0), (130, 120)], 12), SAND, "M32 24l-5 46")
                + flat(star_outline(72, 60, 24, rounding=4), PINK, 3))
BEACH_BALL = prop("beach-ball", 200, 200, ball(100, 100, 100, WHITE, inside=at(100, 100, "".join(
    at(0, 0, path("M0 0Q-20 -60 -50 -110H60Q40 -50 0 0Z", colour), angle=120 * i)
    for i, colour in enumerate((RED, BLUE, YELLOW))) + disc(0, 0, 16, WHITE))))
COCONUT = prop("coconut", 110, 110, ball(55, 55, 55, "#96603c") + "".join(
    disc(x, y, 7, dark(BROWN, .6)) for x, y in ((58, 44), (80, 48), (66, 66))))
KEG = prop("keg", 140, 160, solid("M18 0H122Q158 80 122 160H18Q-18 80 18 0Z", BROWN, "M30 56v40", inside=line(
    "M52 0Q42 80 52 160M88 0Q98 80 88 160", dark(BROWN), 4) + line("M0 32H140M0 128H140", "#66708a", 15)))
BUOY = centred("buoy", 180, 320, ball(0, -110, 26, YELLOW) + solid(
    polygon([(-26, -90), (26, -90), (58, 80), (-58, 80)], 10), RED, inside=rect(-60, -36, 120, 50, WHITE))
    + block(-80, 66, 160, 60, RED, 26))
