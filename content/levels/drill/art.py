"""The drilling levels' pictures: water under the ground, and what it brings to life above."""
from kit import (BLUE, BROWN, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Picture, at, ball, dark, disc, ellipse,
                 flat, light, line, path, solid, tube)
from scenes import Shelf

SHELF = Shelf("drilling")
WATER = "#4fb3ff"
SPRING_WIDTH = 760


def _spring(width):
    half = width / 2
    pool = f"M{-half} 0C{-half} -44 {-half / 3} -38 0 -32S{half} -44 {half} 0S{half / 3} 40 0 36S{-half} 44 {-half} 0Z"
    bubbles = "".join(disc(x, y, r, light(WATER, .6)) for x, y, r in ((60, -8, 12), (110, 10, 8), (-40, 12, 8),
                                                                    (-half + 90, -4, 9), (half - 120, 6, 10)))
    return solid(pool, WATER, f"M{-half + 40} -8Q{-half + 70} -22 {-half / 2} -24") + bubbles


SPRING = SHELF.add("spring", Picture.centred(SPRING_WIDTH + 40, 120, _spring(SPRING_WIDTH)))
"""Water under the ground, in a hollow of the same shape."""


def _pond(width, depth):
    half = width / 2
    return (ellipse(0, 0, half, depth, dark(WATER, .12)) + ellipse(0, -4, half - 14, depth - 12, WATER)
            + ellipse(-half / 3, -depth / 3, half / 4, depth / 5, light(WATER, .5)))


POND = SHELF.add("pond", Picture.centred(940, 150, _pond(920, 70)))
DRY_POND = SHELF.add("dry-pond", Picture.centred(940, 150, ellipse(0, 0, 460, 70, dark("#d9a04f", .25))
                                                 + ellipse(0, -4, 446, 58, "#c98f4a")
                                                 + line("M-200 -10l40 20l30 -16M80 6l50 -14l20 18", dark(BROWN), 6)))


def _flower(colour, height, droop=0):
    """On a stem that stands on the origin; a drooping one bows its head."""
    head = (ball(0, 0, 26, YELLOW, 4) + "".join(at(0, 0, ball(0, -44, 24, colour, 4), angle=angle)
                                                   for angle in range(0, 360, 60)))
    tip = (-droop * 60, -height + droop * 40)
    stem = tube(f"M0 0Q0 {-height / 2} {tip[0]} {tip[1]}", dark(GREEN, .1) if not droop else "#b59a5a", 12, 4)
    leaf = flat(f"M0 {-height / 3}q50 -30 80 -10q-40 30 -80 10Z", GREEN if not droop else "#c2a86a", 4)
    return stem + leaf + at(*tip, head if not droop else at(0, 0, head, .8, 60), 1)


def _bed(droop):
    colours = (RED, PINK, ORANGE, PURPLE, YELLOW, WHITE)
    flowers = "".join(at(x, 0, _flower(colour if not droop else "#c8b08a", height, droop))
                      for x, colour, height in zip(range(-300, 320, 120), colours, (260, 320, 230, 300, 250, 280)))
    soil = solid("M-380 20Q-380 -40 0 -40Q380 -40 380 20Z", dark(BROWN, .05), foot=0)
    return flowers + soil


FLOWERS = SHELF.add("flower-bed", Picture(820, 440, _bed(0), -410, -410))
DRY_FLOWERS = SHELF.add("dry-flower-bed", Picture(820, 440, _bed(1), -410, -410))
"""Both stand on the ground; the blooming bed is drawn over the dry one."""
DROP = SHELF.add("drop", Picture.centred(60, 80, solid("M0 -34C18 -10 26 4 26 14A26 26 0 0 1 -26 14C-26 4 -18 -10 0 -34Z",
                                                        WATER, foot=0, edge=4)))


def _fountain():
    """A basin with a spout of water, standing on the origin."""
    basin = solid("M-260 0V-90H260V0Z", "#d7d2e8", foot=20)
    rim = solid("M-290 -90Q-290 -130 -250 -130H250Q290 -130 290 -90Z", "#efeaf8", foot=0)
    jet = path("M-30 -130C-40 -400 -20 -560 0 -600C20 -560 40 -400 30 -130Z", light(WATER, .2), opacity=.9)
    arcs = line("M0 -560Q-160 -560 -220 -140M0 -560Q160 -560 220 -140", light(WATER, .3), 18, opacity=.85)
    return basin + rim + arcs + jet + disc(0, -600, 40, light(WATER, .5))


DRY_FOUNTAIN = SHELF.add("dry-fountain", Picture(620, 180, solid("M-260 0V-90H260V0Z", "#d7d2e8", foot=20)
                                                 + solid("M-290 -90Q-290 -130 -250 -130H250Q290 -130 290 -90Z",
                                                         "#efeaf8", foot=0), -310, -160))
FOUNTAIN = SHELF.add("fountain", Picture(620, 680, _fountain(), -310, -660))
