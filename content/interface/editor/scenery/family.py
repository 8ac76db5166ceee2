"""The pale building yard behind the editor's grid. Its middle is left free for the vehicle."""
import random

from kit import (BLUE, INK, ORANGE, RED, TEAL, WHITE, YELLOW, Picture, at, ball, box_outline, dark, disc, ellipse,
                 gradient, light, rect, stroke)
from places.backgrounds import air, site
from places.backgrounds.buildings import skyline
from places.backgrounds.land import bush, fence, hazed, poplar, rock, tree

WIDTH, HEIGHT = 4608, 2048  # a tablet sees the middle 2732
MIDDLE = WIDTH / 2
RESOLUTION = .6
SHEET_WIDTH = 2600
AIR = "#eef9ff"
HORIZON, YARD_Y = 1240, 1350
GRASS, EARTH = "#8fd873", "#f0cf8e"


def spread(y, drawing, *spots):
    """Copies of a drawing standing at height `y`, each at (distance from the middle, scale)."""
    return "".join(at(MIDDLE + x, y, drawing, scale) for x, scale in spots)


def sky():
    clouds = "".join(air.cloud(air.CLOUD_SHAPES[i % 3], WHITE, "#e6f4ff").placed(MIDDLE + x, y, scale)
                     for i, (x, y, scale) in enumerate(((-2150, 330, 1), (-760, 110, .8), (60, 300, .62),
                                                        (760, 380, .85), (1500, 130, 1))))
    return (gradient(box_outline(0, 0, WIDTH, HORIZON + 200), "#7fcdfb", "#a9e0ff", "#cfeeff")
            + spread(270, hazed(air.sun(), AIR, .2), (720, .8)) + clouds)


def town():
    towers = skyline(WIDTH, (140, 380), ["#b9dcf7", "#b0d6f5", "#c0e1f9"], random.Random(5), HORIZON)
    hills = "".join(ellipse(MIDDLE + x, HORIZON + 150, radius, height, light(GRASS, .42))
                    for x, radius, height in ((-1700, 900, 260), (-300, 1000, 190), (1200, 900, 250), (2300, 700, 200)))
    return towers + hills


def works():
    girder = rect(-110, 0, 220, 30, RED, 5) + "".join(disc(x, 15, 5, light(RED)) for x in range(-90, 100, 36))
    pallet = at(-78, 80, site.bricks(3, 3)) + rect(-86, 78, 172, 14, "#d9a066", 4)
    far = (spread(YARD_Y - 40, site.tower_crane(780, YELLOW, girder), (-1180, 1))
           + spread(YARD_Y - 40, site.tower_crane(700, ORANGE, pallet), (1640, 1))
           + spread(YARD_Y - 40, site.shell((3, 3, 2), 2, site.BRICK), (-2000, 1))
           + spread(YARD_Y - 40, site.shell((2, 3), 2, "#ffd98a"), (1800, 1))
           + spread(YARD_Y - 40, site.silo(TEAL), (-1480, .9))
           + spread(YARD_Y - 30, tree(), (960, .95), (-2200, 1))
           + spread(YARD_Y - 30, poplar(), (1130, .9), (-930, .7)))
    verge = rect(0, YARD_Y - 60, WIDTH, 80, GRASS) + spread(YARD_Y - 30, fence(1500), (-750, 1))
    return hazed(far, AIR, .48) + hazed(verge + spread(YARD_Y - 14, bush(), (-800, .7), (790, .8)), AIR, .35)


def yard():
    rng = random.Random(2)
    ground = gradient(box_outline(0, YARD_Y, WIDTH, HEIGHT - YARD_Y), light(EARTH, .2), EARTH)
    pebbles = "".join(at(rng.uniform(0, WIDTH), rng.uniform(YARD_Y + 60, 1680), rock(dark(EARTH, .06)), .16)
                      for _ in range(26))
    stock = (spread(YARD_Y + 90, site.barrier(), (-1190, .8), (2050, .8))
             + spread(YARD_Y + 70, site.sand_heap("#f7cd6e"), (1230, .7))
             + spread(YARD_Y + 110, site.mixer(), (-1740, .9)) + spread(YARD_Y + 100, site.pipes(), (1640, .7)))
    return ground + pebbles + hazed(stock, AIR, .4)


def drawing_sheet():
    """A white sheet pinned up in the yard, on which a course's faint model shows."""
    left, top, width = MIDDLE - SHEET_WIDTH / 2, 70, SHEET_WIDTH
    paper = (rect(left + 10, top + 16, width, HEIGHT, INK, 44, opacity=.14)
             + rect(left, top, width, HEIGHT, WHITE, 44, **stroke(light(BLUE, .55), 10)))
    return paper + "".join(ball(MIDDLE + side * (width / 2 - 330), top + 8, 30, RED) for side in (-1, 1))


def bake(out):
    scenery = sky() + town() + works() + yard()
    for name, body in (("scenery", scenery), ("scenery-course", scenery + drawing_sheet())):
        out.picture(f"assets/images/scene/draw/{name}.jpg", Picture(WIDTH, HEIGHT, body).scaled(RESOLUTION))
