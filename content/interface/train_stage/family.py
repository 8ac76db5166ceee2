"""The siding on which carriages are coupled into a train: the sky with far hills and a platform below for the picker
(layout.json), the row of bays on the rails (layout2.json), and the shadow under a carriage in the picker."""
import math

from kit import (BROWN, CREAM, INK, SILVER, STEEL, Picture, at, dark, disc, ellipse, gradient, hazard_stripes, hazy,
                 light, path, polygon, rect)
from kit.layouts import box, folder, layer, write_layout
from places.backgrounds.land import fir, tree

LAYOUT = "assets/psd/scene_create_train-A"
WIDTH, HEIGHT = 2732, 2048
SPAN = 4096  # the widest picture there may be; a wider screen stretches it
BAYS = 5  # a prefab or a random train has four carriages; a child may couple one more
BAY_SIZE = (470, 420)
BAY_GAP = 40
BAY_Y = 560  # centre of a bay
RAILS_TOP = BAY_Y + BAY_SIZE[1] / 2  # the carriages stand here
RAILS_HEIGHT = 90
PLATFORM_TOP = RAILS_TOP + 170
SKY, GRASS, PLATFORM = "#cfeefa", "#a9dc8c", "#e9dcc4"


def hills():
    """Two rows of rolling hills behind the siding, the farther paler and bluer, with trees on the nearer."""
    def ridge(level, height, count, shift, colour):
        points = [(x, level - height * math.sin((count * x / SPAN + shift) * math.tau)) for x in range(0, SPAN + 1, 40)]
        return path(polygon(points + [(SPAN, 600), (0, 600)]), colour), points

    far, _ = ridge(260, 70, 3, .1, hazy("#7cc48a", .62))
    near, points = ridge(380, 50, 5, .6, hazy("#6cbf72", .35))
    trees = "".join(at(x, y + 10, (tree if i % 3 else fir)(hazy("#4fae5c", .35)), .8)
                    for i, (x, y) in enumerate(points[4::9]))
    return Picture(SPAN, 600, far + trees + near)


def ground():
    """Grass from the hills to the rails, and the platform of the picker below them."""
    band = PLATFORM_TOP - RAILS_TOP + 60
    grass = rect(0, 0, SPAN, band, GRASS) + rect(0, 0, SPAN, 18, light(GRASS, .3))
    tufts = "".join(ellipse(x, 50 + (x * 7) % 60, 26, 10, dark(GRASS, .1)) for x in range(40, SPAN, 170))
    edge = rect(0, band - 30, SPAN, 30, CREAM) + hazard_stripes(0, band, SPAN, 44, 110)
    height = HEIGHT - PLATFORM_TOP + 300
    tiles = "".join(rect(x, band + 44, 6, height, dark(PLATFORM, .06)) for x in range(0, SPAN, 230))
    platform = rect(0, band + 44, SPAN, height, PLATFORM) + tiles
    bolts = "".join(disc(x, band + 140, 12, light(PLATFORM, .5)) for x in range(115, SPAN, 230))
    return Picture(SPAN, band + 44 + height, grass + tufts + platform + bolts + edge)


def rails():
    """Sleepers under two rails, seen from the side."""
    wood = "#b98a5a"
    sleepers = "".join(rect(x, 26, 84, 46, wood, 10) + rect(x, 58, 84, 14, dark(wood, .18), 6)
                       for x in range(18, SPAN, 120))
    ballast = rect(0, 50, SPAN, RAILS_HEIGHT - 50, light(BROWN, .55), 20)
    rail = (rect(0, 6, SPAN, 24, STEEL, 8) + rect(0, 6, SPAN, 8, light(SILVER, .4), 4)
            + rect(0, 26, SPAN, 6, dark(STEEL, .25)))
    return Picture(SPAN, RAILS_HEIGHT, ballast + sleepers + rail)


def clouds():
    puff = lambda x, y, s: at(x, y, disc(0, 0, 60, "#ffffff") + disc(70, -20, 80, "#ffffff") + disc(150, 0, 55,
                                                                                                      "#ffffff"), s)
    return Picture(SPAN, 300, puff(500, 150, 1) + puff(1700, 110, .8) + puff(2900, 170, 1.1) + puff(4000, 120, .9))


def shadow():
    """Soft and flat, in the ink's colour rather than black."""
    return Picture(400, 60, ellipse(200, 30, 196, 26, INK, opacity=.12) + ellipse(200, 30, 150, 18, INK, opacity=.14))


def bake(out):
    span = BAYS * BAY_SIZE[0] + (BAYS - 1) * BAY_GAP
    left = (WIDTH - span) / 2 + BAY_SIZE[0] / 2
    bays = [box(f"bay{number}", "#ffffff", left + (BAYS - number) * (BAY_SIZE[0] + BAY_GAP), BAY_Y, *BAY_SIZE)
            for number in range(BAYS, 0, -1)]
    ground_picture = ground()
    write_layout(out, LAYOUT, [
        box("sky", SKY, bkg=1),
        layer("clouds", clouds(), WIDTH / 2, 200),
        layer("hills", hills(), WIDTH / 2, RAILS_TOP - 300 + 30),
        layer("ground", ground_picture, WIDTH / 2, RAILS_TOP + ground_picture.height / 2),
    ])
    # The bays alone, for a train that is coupled unseen, too.
    write_layout(out, LAYOUT, [
        layer("rails", rails(), WIDTH / 2, RAILS_TOP + RAILS_HEIGHT / 2),
        folder("square", bays),
    ], stem="layout2")
    out.picture(f"{LAYOUT}/images/shadow.png", shadow())
