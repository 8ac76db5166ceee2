"""The cells of the level choice: a picture postcard for each position, which all level sets share."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW, Picture,
                 at, ball, block, box_outline, clipped, dark, disc, faces, flat, gear_outline, gradient, line, path,
                 polygon, rect, solid)
from kit.buttons import button_face
from kit.lettering import lettering
from skeletons.cast.coin import face as coin
from places.backgrounds import harbour, land, quarry, site, town
from props import BARREL, CONE, CRATE, GIRDER, PLANK, SHELF, TRESTLE

WIDTH, HEIGHT = 680, 640
WINDOW = box_outline(-298, -276, 596, 532, 44)


def base():
    card = box_outline(-328, -306, 656, 600, 70)
    return Picture.centred(WIDTH, HEIGHT, at(0, 16, path(card, INK, opacity=.22)) + solid(card, CREAM, edge=0, foot=12)
                           + path(WINDOW, "#e8dfc8"))


def _prop(art, x, y, scale, angle=0):
    """A level's prop, centred on (x, y)."""
    return at(x, y, SHELF.pictures[art.path].placed(-art.width / 2, -art.height / 2), scale, angle)


def _truck(x, y, paint, driver, angle=0):
    """It stands on (x, y)."""
    wheel = (flat(gear_outline(0, 0, 54, 7, 12), "#4a4366", 4) + ball(0, 0, 29, YELLOW, 4) + disc(0, 0, 9, SILVER))
    window = box_outline(22, -204, 88, 76, 16)
    cab = (solid(polygon([(2, -224), (116, -224), (146, -130), (146, -90), (2, -90)], 20), paint)
           + path(window, GLASS) + clipped(window, at(66, -162, faces.bust(driver), .56))
           + line(window, dark(paint, .5), 5))
    body = (block(-146, -172, 144, 62, ORANGE if paint != ORANGE else BLUE) + cab + block(-156, -114, 312, 62, paint)
            + ball(146, -92, 13, "#fff3a8", 4))
    return at(x, y, body + at(-88, -50, wheel) + at(88, -50, wheel), .86, angle)


def _ground(outline, top, earth):
    return path(outline + "V300H-320Z", earth) + at(0, 14, line(outline, dark(top, .2), 36)
                                                    + at(0, -6, line(outline, top, 28)))


def _coins(*points):
    return "".join(at(x, y, coin(), .52) for x, y in points)


def _sky(*colours):
    return gradient(box_outline(-300, -280, 600, 460), *colours) + rect(-300, 178, 600, 120, colours[-1])


def _cloud(x, y, scale=1):
    return at(x, y, rect(-70, -4, 140, 38, WHITE, 19) + disc(-18, -4, 30, WHITE) + disc(24, 2, 23, WHITE), scale)


def _canyon():
    return (_sky("#a48be6", "#f9a3b4", "#ffdcaa") + disc(150, -120, 70, "#fff0a0")
            + at(-170, 170, quarry.stone_arch("#e79a7c"), .5) + at(235, 110, land.cactus(), .55)
            + _ground("M-320 200Q-160 200 0 140T320 100", "#f4bd6a", "#cf6f50")
            + _truck(-50, 154, RED, faces.person(hat=faces.hard_hat()), -17) + _coins((130, 10), (205, -50)))


def _seaside():
    return (_sky("#4fbdf5", "#d2f5fb") + _cloud(20, -200) + rect(-300, 60, 600, 240, "#55cbe6")
            + at(215, 90, harbour.lighthouse(), .42) + _ground("M-320 200H320", "#e0a55e", "#8d9db8")
            + _prop(TRESTLE, 0, 162, .6) + _prop(PLANK, 0, 128, .66, -13) + _truck(-60, 128, BLUE, faces.dog(), -13))


def _park():
    planks = "".join(block(x - 22, 168 - x * x / 1500, 44, 24, "#e0a55e", 7, 4) for x in range(-184, 185, 46))
    banks = "".join(at(side * 340, 0, rect(-130, 140, 260, 200, BROWN) + rect(-136, 130, 272, 40, GREEN, 20))
                    for side in (-1, 1))
    return (_sky("#5cbcff", "#dff4ff") + _cloud(170, -190)
            + at(-215, 140, town.clock_tower(), .36) + at(235, 140, land.tree(), .62)
            + rect(-300, 205, 600, 90, "#55cbe6")
            + banks + planks + line("M-215 60Q0 150 215 60M-215 50V140M215 50V140", CREAM, 9)
            + _truck(0, 164, YELLOW, faces.rabbit()) + _coins((110, -90), (30, -130)))


def _building_site():
    load = rect(-70, 0, 140, 60, "#ff8a7a", 10)
    return (_sky("#5fd0e0", "#eafaf0") + _cloud(190, -200, .9) + at(130, 210, site.tower_crane(760, YELLOW, load), .44)
            + _ground("M-320 215H320", "#a9a7b5", "#c98d50") + line("M-150 210L70 100M70 210L-150 100", RED, 16)
            + _prop(GIRDER, -40, 92, .58) + _truck(-40, 76, GREEN, faces.bear()) + _prop(CONE, 220, 172, .6))


def _open_sea():
    waves = "M-320 190" + "q20 -22 40 0t40 0" * 8
    raft = solid(polygon([(-220, 130), (220, 130), (180, 215), (-190, 215)], 16), RED,
                 inside=rect(-230, 130, 460, 22, WHITE))
    return (_sky("#54a9f7", "#ffeccb") + disc(190, -160, 56, "#ffe777") + _cloud(110, -130)
            + rect(-300, 90, 600, 210, "#6fd6ec")
            + at(225, 100, land.palm(), .5) + at(-15, 0, raft + _truck(0, 130, PURPLE, faces.cat()), angle=-3)
            + path(waves + "V300H-320Z", "#35b4e0") + line(waves, WHITE, 8))


def _winter():
    flakes = "".join(disc(i * 137 % 580 - 290, i * 89 % 330 - 260, 4 + i % 3, WHITE) for i in range(26))
    return (_sky("#6a6fd0", "#d9c8f5") + at(-130, 190, land.mountain(560, 330, "#a9aee8")) + flakes
            + at(-240, 190, land.fir(snow=WHITE), .6) + _ground("M-320 190H320", WHITE, "#7f8cc9")
            + _truck(-80, 190, ORANGE, faces.panda()) + _prop(CRATE, 170, 144, .58) + _prop(BARREL, 130, 10, .55, 30)
            + _prop(BARREL, 228, -60, .55, 75))


POSTCARDS = ((_canyon, RED), (_seaside, BLUE), (_park, GREEN), (_building_site, ORANGE), (_open_sea, PURPLE),
             (_winter, TEAL))


def postcard(number):
    """Counted from 1."""
    draw, colour = POSTCARDS[number - 1]
    badge = at(-246, -226, button_face(colour, lettering(str(number), WHITE, 104, plain=True)), .88)
    return Picture.centred(WIDTH, HEIGHT, clipped(WINDOW, draw()) + line(WINDOW, dark(CREAM, .2), 5) + badge)
