"""Animals, and clouds with faces. Those seen from the side face right."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW, at, ball,
                 circle_outline, dark, disc, ellipse, ellipse_outline, flat, light, line, path, polygon, rect, solid,
                 tube)
from kit.faces import both_sides, face

from . import centred, standing

TURTLE_BACK = 300
"""The length of a turtle's flat back, which lies along the middle of its picture."""
WHALE_BACK = 1700
"""The same for the whale."""


def _eye(x, y, radius=9):
    return disc(x, y, radius, INK) + disc(x - radius * .3, y - radius * .35, radius * .36, WHITE)


def _cheek(x, y, radius=10):
    return ellipse(x, y, radius, radius * .7, "#ff6f7d", opacity=.5)


def _crab():
    half = (tube("M40 -36q34 -4 40 28M30 -28q22 4 24 22M48 -58q34 -6 36 -36", RED, 8, 3)
            + flat("M84 -88c-34 -4 -34 -44 -12 -54l10 26l16 -24c22 16 14 50 -14 52Z", RED, 4)
            + tube("M20 -70V-96", RED, 8, 3) + flat(circle_outline(20, -104, 16), WHITE, 3) + _eye(21, -103, 8))
    return (both_sides(half) + solid(ellipse_outline(0, -50, 58, 36), RED, "M-38 -62q8 -12 22 -14", 9, 5, shine_width=7)
            + line("M-16 -52q16 16 32 0", INK, 5))


def _duck():
    return (line("M-10 -24V-6h16M16 -24V-6h16", ORANGE, 9)
            + solid("M-68 -86Q-30 -66 10 -80Q62 -84 58 -50Q52 -16 -4 -18Q-62 -20 -68 -86Z", YELLOW, foot=9, edge=5)
            + flat("M56 -116q40 -2 38 10q-12 14 -40 8Z", ORANGE, 4) + ball(30, -112, 35, YELLOW, 5)
            + _eye(42, -118, 6) + _cheek(34, -100, 8) + line("M-28 -58q16 24 44 2", dark(YELLOW, .25), 6))


def _fish(colour):
    stripes = line("M-14 -40q12 40 0 80M16 -40q12 40 0 80", WHITE, 12)
    return (flat(polygon([(-36, 0), (-86, -36), (-74, 0), (-86, 36)], 8), colour, 5)
            + solid(ellipse_outline(8, 0, 60, 38), colour, foot=8, edge=5, inside=stripes) + _eye(44, -8, 7))


def _dolphin():
    colour = "#7fb4f0"
    body = "M-170 26Q-80 -78 50 -66Q120 -58 136 -14Q184 -12 180 8Q170 24 110 26Q-20 60 -170 26Z"
    return (flat("M-30 -56Q-30 -100 -58 -114Q14 -110 34 -60Z", colour)
            + flat("M-150 22Q-180 -24 -218 -18Q-196 10 -196 30Q-206 52 -212 78Q-166 66 -150 22Z", colour)
            + solid(body, colour, "M-50 -34Q0 -56 50 -48", 0, inside=ellipse(30, 52, 170, 44, "#e6f3ff"))
            + flat("M30 16Q20 60 -18 72Q-14 40 -6 18Z", colour, 5) + _eye(98, -20) + _cheek(84, 2)
            + line("M116 4q24 8 50 2", INK, 4))


def _turtle(shell):
    skin, half = "#9be06f", TURTLE_BACK / 2
    plates = "".join(path(polygon([(x - 36, 22), (x + 36, 22), (x + 42, 66), (x - 42, 66)], 12), light(shell, .35))
                     for x in (-94, 0, 94))
    outline = polygon([(-half + 16, 0), (half - 16, 0), (half + 6, 100), (-half - 6, 100)], 34)
    flippers = "".join(at(x, 116, flat(ellipse_outline(0, 0, 26, 50), skin, 5), angle=40) for x in (-100, 20))
    return (flippers + solid(outline, shell, inside=plates) + ball(104, 104, 50, skin, 5)
            + at(108, 100, face("smile"), .9))


def _whale():
    colour, half = "#5b8fe6", WHALE_BACK / 2
    body = (f"M{-half} 0H{half - 130}Q{half + 20} 0 {half + 20} 190Q{half + 20} 440 {half - 300} 440H-200"
            f"Q{-half} 420 {-half - 30} 60Z")
    belly = (path(f"M-500 460Q100 250 {half + 40} 250V460Z", "#dcefff")
             + line("M60 380Q400 320 840 320M240 420Q500 376 800 376", "#b5d6f7", 9))
    spots = "".join(disc(x, y, r, light(colour, .3)) for x, y, r in ((-520, 90, 26), (-430, 140, 17), (-350, 80, 21)))
    tail = ("M-760 200Q-960 130 -960 -90Q-1080 -130 -1080 -270Q-970 -270 -920 -190Q-860 -270 -750 -260"
            "Q-760 -130 -862 -86Q-860 -10 -760 10Z")
    return (solid(tail, colour, edge=8) + solid(body, colour, "M-240 40H420", 0, 8, belly + spots, 20)
            + flat("M120 190Q60 330 -110 320Q-60 230 -20 170", dark(colour, .1), 8) + disc(560, 112, 46, WHITE)
            + _eye(568, 114, 30) + _cheek(490, 186, 42) + line("M590 200Q700 262 850 204", INK, 11))


def _octopus():
    arms = both_sides(tube("M24 -90Q40 -10 84 -26M56 -110Q110 -50 150 -90M70 -140Q170 -130 160 -220", PURPLE, 36, 5))
    hat = (solid("M-110 -270Q-70 -290 -60 -340Q0 -380 60 -340Q70 -290 110 -270Q0 -246 -110 -270Z", "#4d4573", foot=0)
           + line("M-20 -326l40 36m0 -36l-40 36", CREAM, 11))
    return arms + ball(0, -186, 102, PURPLE) + at(0, -190, face("grin"), 1.7) + hat


def _seal():
    colour = "#aab6d4"
    body = ("M-130 -10Q-170 -50 -150 -80Q-110 -70 -96 -44Q-20 -60 -10 -150Q10 -214 62 -200Q104 -184 88 -120"
            "Q110 -10 50 -6Z")
    return (solid(body, colour, "M8 -150q6 -28 28 -34") + flat("M20 -56Q40 -6 -14 -6Q-16 -30 -8 -50", colour, 5)
            + _eye(46, -164, 7) + disc(82, -186, 9, INK) + line("M62 -144q14 4 24 -10", INK, 4) + _cheek(40, -142)
            + ball(88, -246, 50, RED, 5, line("M88 -300q-34 54 0 108", WHITE, 26)))


def _parrot():
    return (flat("M-30 20L-130 50L-110 14L-134 -6L-30 -10Z", BLUE, 4)
            + solid(ellipse_outline(0, 0, 62, 36), RED, foot=8, edge=5)
            + flat("M76 -36q42 4 24 44q-10 -16 -26 -14Z", YELLOW, 4)
            + ball(54, -20, 32, RED, 5) + disc(62, -24, 14, WHITE) + _eye(64, -24, 7)
            + solid("M20 -6Q10 -90 -66 -96Q-70 -30 -24 6Z", GREEN, foot=0, edge=5, inside=disc(0, 0, 46, YELLOW)))


def _bat():
    colour = "#8a6fd1"
    half = (flat("M24 -10Q70 -56 112 -10Q90 -8 84 16Q66 2 54 26Q40 10 24 20Z", dark(colour), 4)
            + flat(polygon([(8, -28), (30, -58), (32, -14)], 5), colour, 4))
    return both_sides(half) + ball(0, 0, 38, colour, 4) + at(0, -2, face("smile"), .75)


def _butterfly():
    wings = both_sides(flat("M0 0C20 -60 74 -36 34 2C58 36 12 48 0 6Z", PINK, 3) + disc(26, -18, 7, YELLOW))
    return wings + line("M0 -14V20", INK, 8)


def _gull():
    return (line("M-6 -26V-4h14M14 -26V-4h14", ORANGE, 7) + flat("M52 -104l40 10l-40 10Z", ORANGE, 4)
            + solid("M-72 -70Q-20 -66 0 -84Q4 -126 34 -124Q62 -120 56 -76Q50 -22 0 -24Q-46 -26 -72 -70Z", WHITE, foot=8,
                    edge=4) + flat("M-56 -64Q-10 -72 22 -62Q6 -26 -56 -64Z", SILVER, 3) + _eye(38, -102, 6))


def _cloud(colour, mouth):
    puffs = ((-230, 40, 90), (230, 44, 86), (-110, -30, 120), (90, -44, 134), (0, 50, 90))
    return ("".join(disc(x, y + 18, r, dark(colour, .14)) for x, y, r in puffs)
            + rect(-230, 60, 460, 88, dark(colour, .14))
            + "".join(disc(*puff, colour) for puff in puffs) + rect(-230, 40, 460, 90, colour)
            + at(0, 0, face(mouth), 2.2))


RAIN_CLOUD = centred("rain-cloud", 660, 370, _cloud("#93a3cf", "surprised"))
CLOUD = centred("cloud", 660, 370, _cloud(WHITE, "smile"))
CRAB = standing("crab", 240, 150, _crab())
DUCK = standing("duck", 200, 155, _duck())
OCTOPUS = standing("octopus", 380, 380, _octopus())
SEAL = standing("seal", 330, 305, _seal())
GULL = standing("gull", 200, 132, _gull())
FISH = centred("fish", 190, 90, _fish(ORANGE))
DOLPHIN = centred("dolphin", 450, 240, _dolphin())
PARROT = centred("parrot", 280, 210, _parrot())
BAT = centred("bat", 240, 130, _bat())
BUTTERFLY = centred("butterfly", 120, 90, _butterfly())
TURTLES = [centred(f"turtle-{number}", 340, 340, _turtle(shell)) for number, shell in enumerate((TEAL, ORANGE, PINK))]
WHALE = centred("whale", 2180, 900, _whale())
