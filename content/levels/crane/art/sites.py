"""Where loads are wanted, and what stands round about."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 at, ball, block, bolt, box_outline, dark, disc, ellipse, ellipse_outline, flat, gear_outline, gradient,
                 hazard_stripes, light, line, mix, path, polygon, rect, solid, star_outline, tube)
from kit.faces import bear, both_sides, bust, cap, face, pig
from kit.signs import sign
from places.backgrounds import air, buildings, land, site
from props.festive import PARTY_COLOURS

from . import SHELF, centred, standing
from .loads import SAND, SNOW, battlements, penguin, striped_tower, wheel, window

# The heights at which they take their loads.
SLEIGH_BED, LORRY_BED, SNOWMAN_NECK, CASTLE_WALL, TUB_FLOOR = 90, 125, 196, 170, 112
GROUND_FLOOR, LIGHTHOUSE_FOOT, ROCKET_TAIL = 300, 330, 380
SANDBAR_LENGTH = 1600
BRICK = "#e2795f"


def _igloo():
    joints = "".join(f"M-330 {y}H330" + "".join(f"M{x + y % 140} {y}v70" for x in range(-420, 330, 120))
                     for y in range(-280, 0, 70))
    return (solid("M-310 10A310 330 0 0 1 310 10Z", SNOW, foot=0, inside=line(joints, "#b9c8ee", 6))
            + solid("M-130 10V-70a130 130 0 0 1 260 0V10Z", SNOW, foot=0)
            + gradient("M-84 10V-66a84 84 0 0 1 168 0V10Z", ORANGE, "#ffe27a") + line("M0 -322V-420", BROWN, 8)
            + flat(polygon([(4, -420), (96, -392), (4, -364)], 4), RED, 4))


def _sleigh():
    """Its bed is behind the driver, with its middle over the origin."""
    body = ("M-200 -140Q-176 -140 -172 -90H180Q200 -170 226 -170L250 -110H350Q380 -190 420 -180Q430 -40 330 -40"
            "H-160Q-206 -44 -200 -140Z")
    runner = tube("M-220 -8H400Q470 -8 466 -60Q460 -86 434 -76M-100 -8V-44M280 -8V-44", YELLOW, 12, 4)
    return (at(292, -196, bust(bear(WHITE) + cap(GREEN), GREEN), .9) + runner + solid(body, RED, foot=12)
            + "".join(path(star_outline(x, -66, 14), CREAM) for x in range(-120, 360, 90)))


def _lorry(colour):
    """Its bed is behind the cab, with its middle over the origin."""
    cab = polygon([(230, -60), (230, -330, 26), (400, -330, 40), (470, -200, 20), (470, -60)], 12)
    pane = polygon([(262, -300), (386, -300), (436, -200), (262, -200)], 14)
    return (block(-220, -100, 660, 46, STEEL) + block(-236, -LORRY_BED, 470, 36, YELLOW, 10)
            + tube("M212 -130V-340", SILVER, 14, 4) + solid(cab, colour, "M250 -170H330")
            + solid(pane, GLASS, foot=0, inside=at(330, -232, bust(pig() + cap(BLUE)), .7))
            + ball(456, -132, 17, YELLOW, 4) + block(420, -84, 66, 30, SILVER) + block(296, -354, 50, 26, ORANGE, 12, 4)
            + "".join(wheel(x, -52, 52) for x in (-140, -20, 340)))


def _snowman_body():
    arms = both_sides(tube("M130 -130L240 -210M206 -186L250 -176M206 -186L208 -232", BROWN, 10, 3))
    return (arms + solid(ellipse_outline(0, -90, 170, 116), SNOW, foot=26)
            + "".join(ball(0, y, 13, colour, 4) for y, colour in ((-130, RED), (-86, GREEN), (-42, BLUE)))
            + tube("M-84 -194Q0 -168 84 -194M60 -184L84 -116", RED, 26, 4))


def _lit_fir():
    baubles = ((-70, -110), (10, -90), (84, -130), (-30, -200), (50, -240), (-44, -300), (20, -350))
    return (at(0, 0, land.fir("#2f9c7c", WHITE), 1.6)
            + "".join(ball(x * 1.2, y * 1.15 - 30, 17, PARTY_COLOURS[i % 6], 3) for i, (x, y) in enumerate(baubles)))


def _candy_cane():
    cane = "M30 10V-230a50 50 0 0 0 -100 0"
    return tube(cane, WHITE, 28, 4) + line(cane, RED, 28, stroke_dasharray="24 28", stroke_linecap="butt")


def _castle():
    shells = both_sides(flat(star_outline(110, -80, 24, .5, rounding=4), PINK, 3))
    return (both_sides(at(220, 6, battlements(62, -250))) + block(-175, -CASTLE_WALL, 350, CASTLE_WALL + 10, SAND, 6)
            + path("M-46 6V-64a46 46 0 0 1 92 0V6Z", dark(SAND, .5)) + shells
            + both_sides(rect(206, -170, 28, 50, dark(SAND, .5), 14)))


def _tub():
    foam = "".join(disc(x, -138 - x * 7 % 22, 30 + x % 9, WHITE) for x in range(-200, 201, 44))
    return (foam + both_sides(ball(150, -18, 22, YELLOW, 4))
            + solid("M-240 -130H240Q236 -24 140 -24H-140Q-236 -24 -240 -130Z", TEAL, "M-200 -92Q-190 -62 -160 -54")
            + block(-256, -142, 512, 30, WHITE, 15, 5) + at(0, -72, sign("drop"), .45))


def _shower():
    return tube("M-90 0V-400Q-90 -470 -20 -470Q50 -470 50 -420", SILVER, 16, 4) + solid(
        "M-6 -380Q0 -430 50 -430Q100 -430 106 -380Z", YELLOW, foot=8)


def bricks(columns, rows):
    return "".join(block(-columns * 45 + column * 90 + row % 2 * 22 - 11, -44 - row * 44, 88, 44,
                         light(BRICK, (row + column) % 3 * .08), 6, 4)
                   for row in range(rows) for column in range(columns))


def _works(colour, symbol):
    """A machine house with a face, which swallows what a belt brings from the left."""
    chimney = block(130, -790, 90, 240, RED, 8, inside=rect(130, -740, 90, 40, WHITE))
    roof = solid(polygon([(-320, -540), (-320, -680), (-110, -580), (-110, -680), (100, -580), (320, -580),
                          (320, -540)], 8), STEEL)
    cogs = solid(gear_outline(170, -150, 84, 20, 9), YELLOW, foot=8) + bolt(170, -150, 22)
    return (chimney + roof + block(-300, -560, 600, 570, colour, 20) + at(-20, -420, face(), 2.2) + cogs
            + ball(-110, -170, 80, CREAM) + at(-110, -170, sign(symbol, dark(colour, .1)), .9)
            + hazard_stripes(-316, -400, 44, 400, 44) + line(box_outline(-316, -400, 44, 400, 6), INK, 5))


def _ground_floor():
    courses = "".join(rect(x + y % 120, y, 76, 28, dark(BRICK, .1), 6) for x in range(-380, 280, 170)
                      for y in range(-280, 0, 60))
    door = solid("M-200 6V-160a70 70 0 0 1 140 0V6Z", BLUE, "M-178 -150v60", 0) + ball(-86, -90, 11, YELLOW, 3)
    return block(-280, -GROUND_FLOOR, 560, GROUND_FLOOR + 10, BRICK, 6, inside=courses) + door + window(120, -166)


def _lighthouse_foot():
    rocks = both_sides(at(250, 0, land.rock("#8d9db8"), .9))
    return (rocks + striped_tower(240, 200, LIGHTHOUSE_FOOT)
            + solid("M-60 4V-130a60 60 0 0 1 120 0V4Z", BLUE, foot=0) + ball(34, -70, 9, YELLOW, 3))


def _rocket_tail():
    fins = both_sides(solid("M170 -330Q330 -230 320 0Q250 -110 160 -120Z", RED))
    return (fins + solid(polygon([(-90, -110), (90, -110), (130, -30), (-130, -30)], 10), STEEL)
            + solid(f"M-180 {-ROCKET_TAIL}H180Q180 -180 140 -100H-140Q-180 -180 -180 {-ROCKET_TAIL}Z", WHITE)
            + block(-20, -300, 40, 290, RED, 20))


def _flame():
    return "".join(path(f"M{-w} -210Q{-w * 1.5} {h * .2 - 150} 0 {h - 210}Q{w * 1.5} {h * .2 - 150} {w} -210Z", colour)
                   for w, h, colour in ((112, 430, ORANGE), (78, 320, YELLOW), (42, 200, CREAM)))


def _lamp_rays():
    ray = gradient("M0 -30L800 -170V170L0 30Z", ("#fff3a0", .95), ("#fff3a0", 0), across=True)
    return both_sides(at(100, 0, ray))


def _sandbar():
    """Its top lies along its middle."""
    half = SANDBAR_LENGTH / 2
    weeds = "".join(tube(f"M{x} 10q-22 -30 0 -56t0 -56M{x + 34} 10q20 -22 0 -44t0 -36", colour, 12, 3)
                    for x, colour in ((-620, GREEN), (-330, PINK), (330, TEAL), (640, PINK)))
    stars = "".join(flat(star_outline(x, y, 26, .5, rounding=5), ORANGE, 3)
                    for x, y in ((-470, 40), (180, 56), (520, 36)))
    bed = f"M{-half} 0" + "q100 -16 200 0" * (SANDBAR_LENGTH // 200) + f"V200H{-half}Z"
    return weeds + gradient(bed, SAND, mix(SAND, BLUE, .3), BLUE) + stars


IGLOO = standing("igloo", 640, 430, _igloo())
PENGUINS = [standing(f"penguin-{number}", 260, 240, at(0, -6, penguin(scarf=colour), 1.7))
            for number, colour in enumerate((RED, TEAL))]
SLEIGH = standing("sleigh", 970, 280, _sleigh())
SNOWMAN_BODY = standing("snowman-body", 530, 250, _snowman_body())
FIR = standing("fir", 440, 620, at(0, 0, land.fir("#2f9c7c", WHITE), 1.6))
LIT_FIR = standing("lit-fir", 440, 620, _lit_fir())
CANDY_CANE = standing("candy-cane", 190, 310, _candy_cane())
CHALETS = [standing(f"chalet-{number}", 720, 640, at(0, 0, buildings.cottage(wall, roof, "#ffe27a", WHITE), 2))
           for number, (wall, roof) in enumerate((("#e58f6a", PURPLE), ("#7fc4e8", RED)))]
SNOWBALL = centred("snowball", 112, 112, ball(0, 0, 52, SNOW, 5))
LORRIES = [standing(f"lorry-{number}", 990, 364, _lorry(colour)) for number, colour in enumerate((GREEN, ORANGE))]
CASTLE = standing("castle", 600, 256, _castle())
TUB = standing("tub", 530, 200, _tub())
SHOWER = standing("shower", 230, 490, _shower())
BRICK_WORKS = standing("brick-works", 660, 800, _works(TEAL, "brick"))
FISH_WORKS = standing("fish-works", 660, 800, _works(ORANGE, "drop"))
BRICKS = standing("bricks", 310, 184, bricks(3, 4))
LOOSE_BRICK = centred("brick", 94, 50, at(11, 22, bricks(1, 1)))
PIPES = standing("pipes", 480, 420, at(0, 0, site.pipes(), 1.4))
CABIN = standing("cabin", 760, 460, at(0, 0, site.cabin(), 1.7))
MIXER = standing("mixer", 420, 420, at(0, 0, site.mixer(), 1.5))
SAND_HEAP = standing("sand-heap", 760, 400, at(0, 0, site.sand_heap(SAND), 1.3))
HOUSE = standing("ground-floor", 580, GROUND_FLOOR + 6, _ground_floor())
LIGHTHOUSE = standing("lighthouse-foot", 740, LIGHTHOUSE_FOOT + 6, _lighthouse_foot())
LAMP_RAYS = centred("lamp-rays", 1800, 340, _lamp_rays())
RAINBOW = SHELF.add("rainbow", air.rainbow(780))
RAIN_CLOUDS = [SHELF.add(f"rain-cloud-{number}", air.cloud(puffs, "#98a3c4", "#7883ab"))
               for number, puffs in enumerate(air.CLOUD_SHAPES)]
ROCKET = standing("rocket-tail", 670, ROCKET_TAIL + 6, _rocket_tail())
FLAME = centred("flame", 300, 440, _flame())
PUFF = centred("puff", 200, 150, "".join(disc(x, y, r, WHITE)
                                         for x, y, r in ((-46, 14, 48), (0, -14, 58), (48, 16, 46))))
HEART = centred("heart", 110, 110, at(0, 5, sign("heart", dark(PINK, .4))) + sign("heart", PINK))
SANDBAR = centred("sandbar", SANDBAR_LENGTH, 400, _sandbar())
PILE = standing("pile", 90, 700, block(-30, -690, 60, 720, dark(BROWN, .1), 14)
                + ellipse(0, -686, 26, 8, light(BROWN)) + tube("M-32 -630H32M-32 -610H32", CREAM, 10, 3))
