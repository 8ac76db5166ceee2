"""What waits to be pulled down in town, and what is put up in its place."""
import random

from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, at, ball,
                 block, bolt, box_outline, circle_outline, dark, disc, flat, hazard_stripes, light, line, path,
                 polygon, rect, solid, star_outline, tube)
from kit.faces import bust, face, panda, pig

from . import WOOD, centred, standing

BRICK, SLATE = "#e2694a", "#6f7fb0"
OLD_WOOD = "#c79a6b"


def _bricks(left, top, width, height, colour):
    rng = random.Random(width + height)
    return rect(left, top, width, height, dark(colour, .28)) + "".join(
        rect(x + 3, y + 3, 74, 34, light(colour, rng.uniform(0, .2)), 7)
        for row, y in enumerate(range(top, top + height, 40)) for x in range(left - row % 2 * 40, left + width, 80))


def _board(x, y, angle, length=200):
    return at(x, y, block(-length / 2, -19, length, 38, OLD_WOOD, 6, 5) + bolt(18 - length / 2, 0, 5)
              + bolt(length / 2 - 18, 0, 5), 1, angle)


def _window(x, y, is_boarded):
    pane = (block(-70, -84, 140, 168, CREAM, 12) + rect(-54, -68, 108, 136, "#4b4570", 6)
            + path("M-54 -68H20L-6 -34L-22 -44L-54 6ZM54 68V10L26 44L10 36L-6 68Z", "#a9d6f2")
            + line("M0 -68V68M-54 0H54", CREAM, 9) + block(-84, 78, 168, 22, SILVER, 8, 5))
    return at(x, y, pane + (_board(0, -22, -16) + _board(0, 30, 12) if is_boarded else ""))


def _wing(name, width, eaves, peak, colour, fittings):
    """Peeling plaster under a roof that has lost some of its tiles."""
    half, rng = width // 2, random.Random(peak)
    patches = "".join(solid(polygon([(x - 80, y - 10), (x - 30, y - 56), (x + 70, y - 40), (x + 84, y + 30),
                                     (x - 20, y + 54)], 16), BRICK, foot=0, edge=4,
                            inside=_bricks(x - 100, y - 60, 200, 120, BRICK))
                      for x, y in ((50 - half, -150), (half - 50, 110 - eaves)))
    cracks = line(f"M{30 - half} {-eaves}l26 70l-22 40l30 50M{half} -250l-50 20l-10 44l-36 18", dark(colour, .35), 5)
    wall = solid(box_outline(4 - half, -eaves, width - 8, eaves + 10, 4), colour, foot=0, edge=8,
                 inside=patches + cracks + _bricks(-half, -80, width, 80, "#a39bb3"))
    tiles = "".join(path(f"M{x} {y}v22a30 30 0 0 0 60 0v-22z",
                         INK if rng.random() < .07 else light(SLATE, rng.uniform(0, .2)),
                         stroke=dark(SLATE, .25), stroke_width=4)
                    for row, y in enumerate(range(-eaves - 20, -peak - 60, -40))
                    for x in range(-half - row % 2 * 30, half, 60))
    roof = solid(polygon([(4 - half, 20 - eaves), (4 - half, -eaves), (-half * .45, 6 - peak), (half * .45, 6 - peak),
                          (half - 4, -eaves), (half - 4, 20 - eaves)], 8), SLATE, edge=8, inside=tiles)
    return standing(name, width, peak, wall + fittings + roof)


def _door():
    return (solid("M-84 0V-220A84 84 0 0 1 84 -220V0Z", TEAL, foot=0,
                  inside=line("M-30 0V-310M30 0V-310", dark(TEAL), 5))
            + ball(54, -130, 12, YELLOW, 4) + _board(0, -190, 20, 240) + _board(0, -90, -14, 240))


def _hoarding():
    planks = "".join(solid(polygon([(x, 10), (x, 40 - top), (x + 38, -top), (x + 76, 40 - top), (x + 76, 10)], 6),
                           light(OLD_WOOD, shade), f"M{x + 18} {70 - top}v110", 0)
                     for x, top, shade in ((-156, 500, .1), (-78, 470, 0), (0, 512, .2), (78, 484, .05)))
    return planks + _board(0, -390, -5, 310) + at(0, -110, hazard_stripes(-156, -24, 312, 48), 1, 4)


def _chimney():
    bands = "".join(rect(-220, y, 440, 80, CREAM, opacity=.85) for y in (-1040, -880))
    stack = solid(polygon([(-170, -300), (-104, -1150), (104, -1150), (170, -300)]), BRICK, foot=0, edge=8,
                  inside=_bricks(-200, -1160, 400, 880, BRICK) + bands
                  + path("M60 -1150H220V-300H100Z", INK, opacity=.14))
    base = solid(box_outline(-194, -320, 388, 330, 8), BRICK, foot=0, edge=8,
                 inside=_bricks(-200, -320, 400, 320, "#b85a47"))
    return (stack + base + block(-132, -1192, 264, 60, STEEL) + block(-196, -350, 392, 46, STEEL)
            + flat("M-70 0V-120A70 70 0 0 1 70 -120V0Z", INK))


def _powder_keg():
    flash = solid(star_outline(0, 0, 62, .55, 8, 3), YELLOW, foot=0, edge=4) + disc(0, 0, 18, CREAM)
    return ball(0, 0, 104, RED) + line(circle_outline(0, 0, 82), dark(RED, .35), 9) + flash


def _crate():
    slats = "".join(block(-174, y, 348, 78, WOOD, 8) for y in range(-476, 0, 80))
    posts = "".join(block(x, -476, 44, 480, dark(WOOD, .12), 8) + bolt(x + 22, -440) + bolt(x + 22, -40)
                    for x in (-176, 132))
    return slats + posts + at(0, -240, _powder_keg(), .95)


def _pinata():
    """A paper donkey that faces left."""
    colours = (PINK, YELLOW, TEAL, ORANGE, PURPLE, GREEN)
    frills = "".join(path(f"M-300 {y - 60}H300V{y}" + "a20 20 0 0 1 -40 0" * 15 + "Z", colours[row % 6])
                     for row, y in enumerate(range(0, -660, -56)))
    outline = polygon([(-170, 0), (-170, -390), (-254, -390), (-254, -510), (-170, -540), (-160, -636), (-116, -550),
                       (-76, -630), (-50, -520), (-40, -350), (200, -350), (200, 0), (100, 0), (96, -130), (-66, -130),
                       (-70, 0)], 26)
    tail = "".join(tube(f"M196 -320q{reach} 0 {reach} 130", colour, 12, 4) for reach, colour in ((24, RED), (48, BLUE)))
    return (tail + solid(outline, PINK, foot=0, edge=8, inside=frills) + disc(-150, -480, 27, WHITE)
            + disc(-156, -478, 15, INK) + disc(-161, -484, 5, WHITE) + line("M-244 -428Q-210 -406 -184 -430", INK, 6)
            + solid("M-10 -354H150V-280A80 70 0 0 1 -10 -280Z", RED, inside=path(star_outline(70, -286, 42), YELLOW)))


def _swings():
    seats = "".join(at(x, -500, line("M-56 0V370M56 0V370", STEEL, 7) + at(0, 262, bust(head, shirt))
                       + block(-72, 366, 144, 28, YELLOW, 12), 1, angle)
                    for x, angle, head, shirt in ((-120, 10, panda(), RED), (120, -12, pig(), BLUE)))
    return seats + tube("M-370 0L-310 -500L-270 0M370 0L310 -500L270 0", BLUE, 22) + tube("M-330 -500H330", RED, 28)


HOARDING = standing("hoarding", 320, 520, _hoarding())
GARDEN_WALL = standing("garden-wall", 240, 600, solid(box_outline(-116, -480, 232, 490), BRICK, foot=0, edge=8,
                                                      inside=_bricks(-120, -480, 240, 480, BRICK))
                       + ball(0, -548, 46, SILVER) + block(-116, -512, 232, 44, SILVER))
HOUSE_WINGS = [
    _wing("house-porch", 400, 480, 640, "#f3d58e", _window(10, -280, True)),
    _wing("house-hall", 560, 760, 1040, "#e9b7a6", _door() + _window(-130, -560, False) + _window(130, -560, True)),
    _wing("house-shed", 400, 560, 720, "#b5d6b0", _window(0, -330, False))]
CHIMNEY = standing("chimney", 400, 1200, _chimney())
POWDER_KEG = centred("powder-keg", 220, 220, _powder_keg())
KEG_CRATE = standing("keg-crate", 360, 480, _crate())
PINATA = standing("pinata", 520, 640, _pinata())
SWEET = centred("sweet", 150, 80, flat(polygon([(-70, -32), (70, 32), (70, -32), (-70, 32)], 6), WHITE, 4)
                + ball(0, 0, 35, WHITE, 4, line("M-22 36L4 -36M8 36L32 -30", dark(WHITE, .2), 9)))
SWINGS = standing("swings", 800, 540, _swings())
SUNFLOWER = standing("sunflower", 240, 460, tube("M0 0V-320M0 -110q50 -10 70 -70M0 -160q-50 -10 -66 -60", GREEN, 16, 4)
                     + solid(star_outline(0, -336, 112, .62, 11, 14), YELLOW, foot=0, edge=5)
                     + flat(circle_outline(0, -336, 60), ORANGE, 4) + at(0, -344, face()))
