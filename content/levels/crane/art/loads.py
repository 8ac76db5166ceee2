"""What gets lifted. Each is drawn standing on the origin, and shelved twice: as it is, and in its sling."""
from dataclasses import dataclass

from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 at, ball, block, bolt, box_outline, circle_outline, dark, disc, ellipse, ellipse_outline, flat,
                 hazard_stripes, light, line, path, polygon, rect, solid, star_outline, tube)
from kit.faces import both_sides, bust, cat, dog, face, rabbit
from kit.signs import sign
from kit.wild_animals import elephant
from scenes import Art

from . import centred

BAR_HEIGHT, RING_HEIGHT = 28, 46
MARGIN = 12
ICE, SNOW, SAND, SLATE = "#9fe3f7", "#f4f8ff", "#f7c65e", "#4c5480"


@dataclass(frozen=True)
class Load:
    """Both pictures are centred on the load's own box."""
    width: float
    height: float
    bare: Art
    slung: Art


def _sling(width, height):
    """A steel bar over the load, which suits a hook and a magnet alike."""
    half, top = width / 2, -height - BAR_HEIGHT
    straps = both_sides(tube(f"M{half - 22} {top + 14}V-22Q{half - 22} -5 {half - 44} -5H0", ORANGE, 9, 3))
    bar = solid(box_outline(-half, top, width, BAR_HEIGHT, 12), YELLOW, foot=0, edge=5,
                inside=hazard_stripes(-half, top, width, BAR_HEIGHT, 44))
    return straps + tube(circle_outline(0, top - 14, 21), RED, 11, 4) + bar


def _load(name, width, height, drawing):
    def shelve(suffix, picture, headroom):
        return centred(name + suffix, width + 2 * MARGIN, height + 2 * headroom, at(0, height / 2, picture))

    return Load(width, height, shelve("", drawing, MARGIN),
                shelve("-slung", drawing + _sling(width, height), BAR_HEIGHT + RING_HEIGHT))


def penguin(colour=SLATE, scarf=RED):
    """130 high."""
    wings = both_sides(at(50, -62, flat(ellipse_outline(0, 0, 13, 36), colour, 4), angle=-28))
    belly = ellipse(0, -40, 35, 38, WHITE) + both_sides(ellipse(16, -92, 21, 22, WHITE))
    eyes = both_sides(disc(16, -96, 6, INK) + disc(14, -98, 2, WHITE) + ellipse(30, -84, 7, 5, PINK))
    return (wings + solid("M0 -130C62 -130 66 -2 30 -2H-30C-66 -2 -62 -130 0 -130Z", colour, foot=0, edge=5,
                          inside=belly) + eyes + flat(polygon([(-11, -89), (11, -89), (0, -74)], 3), ORANGE, 3)
            + tube("M-44 -68Q0 -54 44 -68M24 -62L30 -36", scarf, 10, 3)
            + both_sides(flat(ellipse_outline(22, -3, 19, 8), ORANGE, 3)))


def _chick_on_ice():
    floe = solid(polygon([(-150, -52), (150, -52), (132, 0), (-136, 0)], 14), ICE, "M-120 -36H-30", 12)
    return floe + at(0, -52, penguin("#8792bd", YELLOW))


def _gift():
    spots = "".join(disc(x, y, 10, light(TEAL, .6)) for x in (-110, -60, 60, 110) for y in (-96, -44))
    bow = both_sides(flat("M0 -130C30 -190 100 -176 76 -140Q60 -126 0 -130Z", RED, 5)) + ball(0, -134, 17, RED, 5)
    return (block(-135, -120, 270, 120, TEAL, inside=spots + rect(-22, -130, 44, 130, RED))
            + block(-146, -134, 292, 38, TEAL, 10, inside=rect(-22, -140, 44, 50, RED)) + bow)


def _snowman_head():
    hat = (solid("M-78 -112C-74 -186 74 -186 78 -112Z", PURPLE, foot=0, inside=line("M-80 -146H80", YELLOW, 12))
           + block(-88, -126, 176, 30, PINK, 14, 5) + ball(0, -172, 17, YELLOW, 4))
    smile = "".join(disc(x, -26 - x * x / 110, 5.5, INK) for x in range(-40, 41, 20))
    return (solid(ellipse_outline(0, -70, 96, 70), SNOW, foot=12) + hat + smile
            + both_sides(disc(32, -78, 10, INK) + disc(29, -81, 3, WHITE) + ellipse(62, -54, 14, 9, PINK))
            + flat(polygon([(-6, -70), (-74, -52), (-4, -46)], 6), ORANGE, 4))


def _container():
    ribs = line("".join(f"M{x} -140V-30" for x in range(-150, 151, 30)), dark(RED, .16), 9)
    return (block(-180, -165, 360, 165, RED, 10, inside=ribs) + disc(0, -84, 54, CREAM)
            + at(0, -84, sign("star", ORANGE), .7))


def _span(colour):
    truss = "M-250 -78" + "l50 62l50 -62" * 5
    return (tube(truss, colour, 14, 4) + block(-250, -26, 500, 26, colour, 10, 5) + block(-280, -100, 560, 34, STEEL, 8)
            + "".join(bolt(x, -83) for x in range(-250, 251, 100)))


def _whale(colour="#a9bdff"):
    body = "M168 -60C168 -190 -10 -180 -60 -90Q-96 -44 -116 -104L-134 -100C-140 -20 -60 0 40 0Q168 0 168 -60Z"
    flukes = flat("M-124 -92Q-178 -100 -172 -152Q-134 -150 -124 -124Q-108 -152 -72 -150Q-74 -100 -124 -92Z", colour)
    smile = "M60 -50Q104 -26 150 -56"
    belly = path("M-90 -20Q40 -56 170 -40V10H-90Z", light(colour, .7))
    return (flukes + solid(body, colour, "M0 -118Q30 -142 70 -142", 0, inside=belly) + disc(84, -88, 15, WHITE)
            + disc(88, -87, 9, INK) + disc(85, -91, 3, WHITE) + ellipse(52, -66, 15, 9, PINK) + line(smile, INK, 6)
            + flat("M10 -52Q-30 -46 -30 -12Q14 -12 28 -40", dark(colour, .1), 5))


def _chest():
    bands = both_sides(rect(84, -180, 30, 180, YELLOW))
    return (block(-145, -100, 290, 100, BROWN, 10, inside=bands)
            + solid("M-150 -94V-116Q-150 -170 -90 -170H90Q150 -170 150 -116V-94Z", BROWN, "M-66 -150H20", 10,
                    inside=bands) + block(-28, -122, 56, 62, YELLOW, 14, 5) + disc(0, -96, 8, INK)
            + line("M0 -96v20", INK, 6) + at(-48, -44, flat(star_outline(0, 0, 28, .5, rounding=5), PINK, 4), angle=20))


def battlements(half, top, colour=SAND):
    """A sand tower that stands on the origin."""
    step = half * 2 / 5
    teeth = [(-half + step * (i + side), top + i % 2 * 24) for i in range(5) for side in (0, 1)]
    return solid(polygon([(-half - 8, 0), *teeth, (half + 8, 0)], 5), colour, f"M{-half + 18} {top + 44}v30", 10)


def _castle_top():
    flag = line("M0 -120V-186", BROWN, 7) + flat(polygon([(3, -186), (70, -166), (3, -146)], 4), RED, 4)
    return (flag + both_sides(at(98, 0, battlements(44, -90))) + battlements(66, -134)
            + path("M-20 -36V-66a20 20 0 0 1 40 0V-36Z", dark(SAND, .5)))


def _sack():
    bag = "M-120 0C-176 -10 -160 -120 -60 -136L-84 -170H84L60 -136C160 -120 176 -10 120 0Z"
    return (solid(bag, "#e8d3a8", "M-118 -66Q-110 -100 -76 -112") + tube("M-62 -136H62", BROWN, 10, 3)
            + disc(0, -66, 48, CREAM) + at(0, -66, sign("brick", RED), .62))


def _fish_box():
    heads = "".join(
        at(x, -42, flat("M-24 0Q-44 -84 0 -122Q44 -84 24 0Z", colour, 4) + disc(-6, -88, 9, WHITE)
           + disc(-6, -88, 5, INK) + line("M-22 -62Q0 -50 22 -62", dark(colour, .3), 4), angle=x / 7)
        for x, colour in ((-88, ORANGE), (88, PINK), (-30, TEAL), (30, YELLOW)))
    return heads + block(-150, -90, 300, 90, BLUE, inside=both_sides(rect(30, -58, 80, 20, dark(BLUE, .35), 10)))


def _baby_elephant():
    hide = "#a9b8d9"
    legs = "".join(block(x, -60, 46, 60, dark(hide, shade), 16, 5) for x, shade in ((-86, .12), (26, .12), (-116, 0),
                                                                                    (-6, 0)))
    blanket = path("M-86 -170V-104Q-40 -76 6 -104V-170Z", RED) + line("M-86 -104Q-40 -76 6 -104", YELLOW, 9)
    return (line("M-126 -100q-26 4 -24 40", dark(hide, .4), 8) + legs
            + solid(ellipse_outline(-36, -92, 98, 62), hide, inside=blanket) + at(62, -124, elephant(hide), 1.1))


def wheel(x, y, radius):
    return ball(x, y, radius, light(INK, .12)) + ball(x, y, radius * .52, SILVER, 4) + disc(x, y, radius * .16, STEEL)


def _little_car():
    body = "M-164 -34V-76Q-160 -100 -116 -104C-96 -196 60 -196 90 -104Q164 -98 166 -60V-34Z"
    window = "M-86 -104C-70 -172 40 -172 62 -104Z"
    return (solid(body, PINK, "M-144 -80H-110") + solid(window, GLASS, foot=0, edge=5, inside=at(-6, -118, dog(), .6))
            + ball(148, -74, 13, YELLOW, 4) + wheel(-94, -36, 36) + wheel(98, -36, 36)
            + at(4, -68, block(-34, -11, 68, 22, CREAM, 10, 3), angle=-20))


def window(x, y, resident=""):
    pane = box_outline(x - 62, y - 70, 124, 140, 14)
    return (solid(pane, GLASS, foot=0, inside=at(x, y + 4, resident, .75)) + line(pane, WHITE, 10)
            + block(x - 78, y + 62, 156, 26, GREEN, 10, 4)
            + "".join(disc(x + dx, y + 60, 10, colour) for dx, colour in ((-54, RED), (0, YELLOW), (54, PINK))))


def _storey():
    return (block(-280, -280, 560, 280, YELLOW, 8) + window(-130, -156, bust(cat(), BLUE))
            + window(130, -156, bust(rabbit(), PINK)))


def _roof():
    tiles = line("".join(f"M{-350 + y % 100 * .7} {y}" + "q35 40 70 0" * 10 for y in range(-210, -20, 50)),
                 dark(RED, .2), 6)
    return (block(130, -250, 70, 170, ORANGE, 8)
            + solid(polygon([(-335, 0), (0, -275), (335, 0)], 18), RED, inside=tiles)
            + ball(0, -104, 54, WHITE) + disc(0, -104, 38, GLASS) + line("M0 -142v76M-38 -104h76", WHITE, 8))


def striped_tower(foot, top, height):
    stripes = "".join(path(f"M-300 {y}l600 -70v80l-600 70z", RED) for y in range(-30, -height - 80, -160))
    return solid(polygon([(-foot, 0), (-top, -height), (top, -height), (foot, 0)], 8), WHITE, foot=0,
                 inside=stripes + rect(top - 50, -height, 200, height, INK, opacity=.1))


def _lighthouse_middle():
    return striped_tower(200, 165, 300) + ball(0, -160, 46, YELLOW) + disc(0, -160, 30, GLASS)


def _lantern():
    rail = tube("M-185 -30V-96H185V-30M-124 -30V-96M124 -30V-96", STEEL, 8, 3)
    return (block(-110, -200, 220, 180, GLASS) + ball(0, -118, 62, YELLOW) + at(0, -124, face(), .8) + rail
            + block(-205, -38, 410, 38, STEEL) + ball(0, -282, 17, YELLOW, 4)
            + solid("M-140 -190Q-110 -268 0 -270Q110 -268 140 -190Z", RED, "M-90 -218Q-66 -246 -26 -250", 10))


def _rocket_cabin():
    porthole = solid(circle_outline(0, -150, 84), GLASS, foot=0, inside=at(0, -140, bust(cat(), ORANGE), 1.05))
    return (block(-180, -300, 360, 300, WHITE, 10, inside=rect(-180, -30, 360, 30, BLUE)) + ball(0, -150, 108, BLUE)
            + porthole + both_sides("".join(bolt(150, y) for y in (-250, -160, -70))))


def _rocket_nose():
    return (solid("M-180 0Q-160 -190 0 -298Q160 -190 180 0Z", RED, "M-124 -80Q-100 -170 -36 -226",
                  inside=rect(-190, -34, 380, 34, YELLOW)) + flat(star_outline(0, -122, 58, .5, rounding=7), CREAM, 4))


CHICK = _load("chick", 340, 182, _chick_on_ice())
GIFT = _load("gift", 340, 172, _gift())
SNOWMAN_HEAD = _load("snowman-head", 320, 188, _snowman_head())
CONTAINER = _load("container", 380, 165, _container())
RED_SPAN = _load("red-span", 560, 100, _span(RED))
BLUE_SPAN = _load("blue-span", 560, 100, _span(BLUE))
WHALE = _load("whale", 380, 160, _whale())
CHEST = _load("chest", 340, 170, _chest())
CASTLE_TOP = _load("castle-top", 340, 188, _castle_top())
SACK = _load("sack", 340, 170, _sack())
FISH_BOX = _load("fish-box", 340, 165, _fish_box())
ELEPHANT = _load("elephant", 360, 182, _baby_elephant())
LITTLE_CAR = _load("little-car", 380, 175, _little_car())
STOREY = _load("storey", 600, 280, _storey())
ROOF = _load("roof", 660, 265, _roof())
LIGHTHOUSE_MIDDLE = _load("lighthouse-middle", 480, 300, _lighthouse_middle())
LANTERN = _load("lantern", 480, 300, _lantern())
ROCKET_CABIN = _load("rocket-cabin", 460, 300, _rocket_cabin())
ROCKET_NOSE = _load("rocket-nose", 460, 298, _rocket_nose())
