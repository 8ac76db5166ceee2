"""Windows and doors to stick anywhere, with painted frames."""
from kit import (BLUE, BROWN, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, around, at, ball, block,
                 bolt, box_outline, circle_outline, disc, edge_of, ellipse_outline, faces, flat, light, line, mirrored,
                 path, polygon, star_outline, wild_animals)

from ..fittings import builder, driver, glass, handle, rider, shell, slats
from ..piece import sticker
from ..tabs import WINDOW

FRAME = 16


def framed(outline, paint, inside="", glint=None, bars=""):
    return (line(outline, edge_of(paint), FRAME * 2 + 10) + line(outline, paint, FRAME * 2)
            + at(-1, -2, line(outline, light(paint, .35), FRAME * 2 - 12, stroke_dasharray="70 2000"))
            + glass(outline, paint, inside + line(bars, edge_of(paint), 17) + line(bars, paint, 9), glint, 5))


def square(paint):
    return framed(box_outline(-56, -50, 112, 100, 16), paint, glint=(32, -34))


def windscreen(paint):
    return framed(polygon([(-104, -62), (50, -62, 30), (110, 62), (-104, 62)], 16), paint,
                  driver(-30, 2, builder(1), ORANGE, .72), (50, -24))


def rear_quarter(paint):
    return framed(polygon([(-24, -46, 40), (80, -46), (80, 46), (-86, 46)], 14), paint, glint=(46, -28))


def porthole(paint):
    fish = (flat(polygon([(-16, 0), (-42, -18), (-42, 18)], 6), ORANGE, 3)
            + flat(ellipse_outline(4, 0, 30, 21), ORANGE, 3)
            + path(ellipse_outline(-2, 0, 5, 18), WHITE) + disc(19, -4, 4, edge_of(BLUE)))
    water = path("M-60 -22q15 -12 30 0t30 0t30 0t30 0V60H-60Z", light(BLUE, .4)) + at(0, 14, fish)
    return (ball(0, 0, 80, paint) + around(8, bolt(0, -67, 5.5), 22)
            + glass(circle_outline(0, 0, 55), paint, water, edge=5))


def cottage(paint):
    flowers = "".join(at(x, 50, around(5, disc(0, -9, 7, color)) + disc(0, 0, 5, YELLOW))
                      for x, color in ((-48, PINK), (-16, RED), (16, PURPLE), (48, PINK)))
    return (framed("M-54 56V-16A54 54 0 0 1 54 -16V56Z", paint, bars="M0 -70V56M-54 -8H54") + flowers
            + block(-78, 60, 156, 30, BROWN, 8, 5))


def triple(paint):
    riders = (rider(-112, 4, faces.mouse(), RED, .56) + rider(0, 4, wild_animals.monkey(), GREEN, .56)
              + rider(112, 4, faces.fox(), BLUE, .56))
    return framed(box_outline(-166, -50, 332, 100, 20), paint, riders, bars="M-56 -50V50M56 -50V50")


def curtained(paint):
    curtain = flat("M-76 -60H-14Q-20 -4 -58 14Q-48 36 -50 60H-76Z", PINK, 3)
    return framed(box_outline(-74, -56, 148, 112, 12), paint,
                  rider(0, 14, faces.cat(), TEAL, .62) + curtain + mirrored(curtain))


def heart(paint):
    return framed("M0 58C-104 -6 -48 -86 0 -34C48 -86 104 -6 0 58Z", paint, glint=(36, -28))


def star(paint):
    return framed(star_outline(0, 6, 78, .58, rounding=10), paint, glint=(8, -18))


def slot(paint):
    return framed(box_outline(-130, -26, 260, 52, 26), paint, glint=(90, -16))


def shuttered(paint):
    shutter = block(60, -62, 56, 124, paint, 8, 5) + slats(72, -36, 4, 32, paint, 21)
    return (shutter + mirrored(shutter)
            + framed(box_outline(-46, -50, 92, 100, 6), CREAM, rider(0, 14, faces.rabbit(), GREEN, .56)))


def cab_door(paint):
    return (shell([(-84, -112), (36, -112, 30), (84, -6), (84, 112, 40), (-84, 112)], paint)
            + glass([(-66, -94), (26, -94), (64, -2), (-66, -2)], paint,
                    rider(-10, -40, wild_animals.tiger(), BLUE, .6)) + handle(-64, 20))


def folding_door(paint):
    return (block(-72, -120, 144, 240, paint)
            + "".join(glass(box_outline(x, y, 50, height, 14), paint, edge=5)
                      for x in (-57, 7) for y, height in ((-96, 112), (30, 62)))
            + line("M0 -118V118", edge_of(paint), 5))


def window(number, box, drawing):
    return sticker(f"pasters-window-white-{number}", WINDOW, box, drawing)


PIECES = [
    window(1, (160, 148), square),
    window(2, (264, 172), windscreen),
    window(3, (216, 140), rear_quarter),
    window(4, (172, 172), porthole),
    window(5, (380, 148), triple),
    window(6, (166, 192), cottage),
    window(7, (196, 160), curtained),
    window(8, (180, 164), heart),
    window(9, (196, 188), star),
    window(10, (308, 100), slot),
    window(11, (242, 148), shuttered),
    window(12, (180, 236), cab_door),
    window(13, (156, 252), folding_door),
]
