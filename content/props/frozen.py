"""Ice, and those who are caught in it."""
from kit import (BLUE, CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW, at, block, dark, disc, edge_of, ellipse, flat,
                 light, line, path, polygon, solid, star_outline, tube)
from kit.faces import both_sides
from places.backgrounds import land, snow

from . import centred, standing

ICE, FUR, FEATHERS = "#8fdcff", "#b9713f", "#4d5488"
SPIRE_COLOURS = (PINK, YELLOW, "#5fdcd0", "#b08cff")


def _snow_cap(left, right, y):
    lobes = max(2, round((right - left) / 90))
    step = (right - left) / lobes
    drips = "".join(f"q{-step / 2} {44 + lobe % 2 * 36} {-step} 0" for lobe in range(lobes))
    return solid(f"M{left} {y + 44}Q{left} {y} {left + 50} {y}H{right - 50}Q{right} {y} {right} {y + 44}{drips}Z",
                 WHITE, foot=10, edge=5)


def _glint(x, y, size):
    return path(star_outline(x, y, size, .28, 4), WHITE)


def _ice_block(name, width, height):
    """Clear enough to show who is inside."""
    half, top = width / 2 - 8, 20 - height
    outline = polygon([(-half, 10), (-half, top), (half, top), (half, 10)], 40)
    bevel = path(f"M{half - 50} {top + 20}H{half}V0H{-half}l40 -44H{half - 50}Z", BLUE, opacity=.3)
    gleams = line(f"M{34 - half} {top + 230}l110 -110M{34 - half} {top + 300}l50 -50M{half - 160} -80l80 -80", WHITE,
                  16, opacity=.75)
    return standing(name, width, height, path(outline, ICE, opacity=.42) + bevel + gleams
                    + line(outline, dark(BLUE, .15), 9)
                    + _glint(half - 80, top + 150, 34) + _snow_cap(-half - 2, half + 2, top - 14))


def _spire(x, width, height, colour):
    half = width / 2
    facets = (path(f"M{x + half * .35} 10V{width * .7 - height}L{x} {-height}H{x + width}V10Z", dark(colour, .16))
              + path(f"M{x - half * .45} 10V{width * .7 - height}L{x} {-height}H{x - width}V10Z", light(colour, .45)))
    outline = polygon([(x - half, 10), (x - half, width * .6 - height), (x, -height), (x + half, width * .6 - height),
                       (x + half, 10)], 12)
    return solid(outline, colour, foot=0, edge=7, inside=facets) + _glint(x - half * .4, width - height, 30)


def _penguin():
    wings = both_sides(flat("M70 -170Q140 -190 146 -226Q160 -140 84 -96Z", FEATHERS, 5))
    front = ellipse(0, -84, 64, 76, WHITE) + both_sides(disc(28, -196, 38, WHITE))
    features = both_sides(disc(27, -202, 10, INK) + disc(24, -206, 3.5, WHITE) + ellipse(48, -180, 11, 7, PINK))
    return (wings + solid("M0 -272C80 -272 84 -190 92 -110Q100 -8 0 -8Q-100 -8 -92 -110C-84 -190 -80 -272 0 -272Z",
                          FEATHERS, inside=front)
            + features + flat(polygon([(-20, -190), (20, -190), (0, -164)], 5), ORANGE, 4)
            + tube("M-78 -150Q0 -122 78 -150M44 -138l12 64", RED, 20, 4)
            + both_sides(flat("M12 -4Q14 -30 44 -28Q76 -26 76 -4Z", ORANGE, 4)))


def _mammoth():
    """Faces left."""
    def leg(x, colour):
        toes = "".join(disc(x + toe, -24, 13, CREAM) for toe in (-30, 0, 30))
        return block(x - 56, -220, 112, 216, colour, 30) + toes

    fringe = "q-26 60 -52 0" * 9
    locks = line("M60 -420q14 30 0 60M150 -380q14 30 0 60M220 -300q14 30 0 60M100 -280q14 30 0 60", dark(FUR, .2), 9)
    body = solid(f"M-170 -170C-220 -560 80 -560 200 -470Q310 -400 298 -170{fringe}Z", FUR, "M70 -474Q140 -464 186 -430",
                 inside=locks)
    head = (tube("M-230 -390Q-330 -330 -340 -440Q-344 -500 -370 -520", FUR, 54)
            + solid("M-270 -420C-290 -640 -20 -640 -20 -430Q-20 -290 -150 -290Q-262 -300 -270 -420Z", light(FUR, .08))
            + flat("M-210 -556l10 -62l36 34l26 -50l22 50l44 -24l-4 62q-70 30 -134 -10Z", dark(FUR, .2), 5)
            + solid("M-70 -500C50 -560 80 -330 -50 -340", FUR, foot=0) + ellipse(-18, -432, 24, 46, PINK)
            + disc(-180, -462, 29, WHITE) + disc(-187, -460, 17, INK) + disc(-192, -467, 6, WHITE)
            + ellipse(-126, -404, 24, 15, PINK) + line("M-170 -352Q-136 -334 -112 -362", edge_of(FUR), 7)
            + flat("M-196 -366C-230 -270 -310 -270 -366 -320C-340 -200 -180 -220 -166 -340Z", CREAM))
    return (tube("M290 -340q56 20 54 110", FUR, 18) + leg(-30, dark(FUR)) + leg(230, dark(FUR)) + leg(-100, FUR)
            + leg(160, FUR) + body + head)


ICE_BLOCKS = [_ice_block("ice-small", 420, 480), _ice_block("ice-tall", 440, 560), _ice_block("ice-huge", 920, 800)]
ICE_SPIRES = [standing(f"ice-spire-{number}", 200, height + 10, _spire(0, 184, height, light(colour, .3)))
              for number, (height, colour) in enumerate(zip((470, 560, 650, 740), SPIRE_COLOURS))]
GLACIER = standing("glacier", 720, 1120, "".join(_spire(*spire) for spire in (
    (20, 320, 1110, ICE), (-210, 280, 860, light(ICE, .2)), (220, 260, 760, dark(ICE, .06)),
    (-40, 260, 480, light(ICE, .4)))))
PENGUIN = standing("penguin", 320, 280, _penguin())
MAMMOTH = standing("mammoth", 820, 650, _mammoth())
SHARD = centred("shard", 80, 100, flat(polygon([(-30, 20), (-6, -44), (32, -6), (10, 44)], 4), WHITE, 4))
FIR = standing("snowy-fir", 440, 680, at(0, 0, land.fir("#2f9f84", WHITE), 1.7))
IGLOO = standing("igloo", 700, 350, at(0, 0, snow.igloo(), 2))
SNOWMAN = standing("tall-snowman", 380, 490, at(0, 0, snow.snowman(), 1.5))
