"""The frame of the pause and fail popups, and the finish popup's trophy and road."""
import random

from kit import (BLUE, CREAM, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Picture, at, block, bolt, box_outline,
                 dark, disc, faces, gradient, hazard_stripes, light, mirrored, path, polygon, rect,
                 solid, star_outline, tube)
from places.backgrounds.land import tree
from props.festive import bunting

FRAME = (1340, 600)
TILE = (1400, 680)
SURFACE_Y = round(TILE[1] * (.5 + .348))
POPUP_BLUE = "#aedfec"
MASK_SIZE, MASK_MARGIN = (1024, TILE[1] + 12), 26


def frame():
    """A site sign with striped edges."""
    width, height = FRAME
    outline = box_outline(10, 10, width - 20, height - 36, 70)
    board = solid(outline, YELLOW, edge=10, foot=0, inside=hazard_stripes(0, 0, width, height, 120))
    inner = box_outline(54, 54, width - 108, height - 124, 40)
    bolts = "".join(bolt(x, y, 12) for x in (92, width - 92) for y in (92, height - 112))
    return Picture(width, height, at(0, 16, path(outline, INK, opacity=.25)) + board + solid(inner, CREAM, edge=8)
                   + bolts)


def star(x, y, radius, angle=0):
    return at(x, y, solid(star_outline(0, 0, 100, .55, rounding=16), YELLOW, "M-20 -34L-4 -62", 12, 8), radius / 100,
              angle)


def trophy():
    handle = tube("M110 -190C230 -210 220 -50 84 -40", YELLOW, 26)
    cup = solid("M-136 -236H136C140 -70 90 -6 26 12V62H-26V12C-90 -6 -140 -70 -136 -236Z", YELLOW,
                "M-100 -196Q-100 -120 -76 -76", 0, 8, rect(70, -240, 90, 320, dark(YELLOW, .1)), 16)
    return Picture.centred(520, 600, handle + mirrored(handle) + cup + block(-152, -262, 304, 44, YELLOW, 22, 8)
                           + block(-96, 54, 192, 56, ORANGE, 18, 8) + at(0, -128, faces.face("grin"), 1.9))


def banner():
    tail = solid(polygon([(400, -10), (690, 10), (630, 76), (700, 140), (400, 124)], 10), dark(RED, .14), edge=8)
    cloth = solid("M-520 -34Q0 -130 520 -34V90Q0 0 -520 90Z", RED, "M-480 -14Q-380 -32 -280 -42", 16, 8)
    side = tail + star(300, -150, 96, 14) + star(486, -110, 66, 26)
    dots = "".join(disc(x, 24 - 46 * (1 - (x / 520) ** 2), 12, CREAM) for x in range(-450, 451, 75))
    return Picture.centred(1440, 540, side + mirrored(side) + cloth + dots)


def _fan(head, shirt):
    arm = tube("M34 70L74 10", shirt, 22, 4) + disc(78, 2, 16, light(ORANGE, .6))
    return arm + mirrored(arm) + faces.bust(head, shirt)


def road_tile():
    """A stretch of road lined with fans. It repeats from left to right."""
    width, height = TILE
    rng = random.Random(3)
    half = width / 2
    hills = (path(f"M0 300Q{half / 2} 200 {half} 300T{width} 300V{height}H0Z", "#cdeec0")
             + at(240, 330, tree("#9adb8c"), .62) + at(1090, 350, tree("#ffc4db"), .66))
    heads = (faces.bear(), faces.person(hat=faces.hard_hat(), mouth="grin"), faces.rabbit(), faces.cat(), faces.panda(),
             faces.frog())
    fans = "".join(at(x, 296 + rng.uniform(-5, 5), _fan(head, shirt), .56, rng.uniform(-7, 7)) for x, head, shirt in
                   zip((90, 420, 530, 780, 890, 1290), heads, (BLUE, ORANGE, PINK, PURPLE, RED, YELLOW)))
    # The lawn is kept plain, so that even the smallest vehicle stands out against it.
    lawn = gradient(box_outline(0, 380, width, SURFACE_Y - 378), "#b5e6a2", "#e2f7cf")
    boards = "".join(rect(x + 2, 342, 136, 52, (WHITE, light(BLUE, .5))[x // 140 % 2], 8) for x in range(0, width, 140))
    road = (rect(0, SURFACE_Y, width, height, "#6d7089") + rect(0, SURFACE_Y, width, 10, "#8f93ab")
            + "".join(rect(x + 45, SURFACE_Y + 38, 110, 12, WHITE, 6) for x in range(0, width, 200))
            + "".join(rect(x, height - 26, 100, 26, (RED, WHITE)[x // 100 % 2]) for x in range(0, width, 100)))
    sky = gradient(box_outline(0, 0, width, SURFACE_Y), POPUP_BLUE, "#e6f8ff", WHITE)
    return Picture(width, height, sky + hills + fans + lawn + boards + road + bunting(0, 10, half, 7)
                   + bunting(half, 10, half, 7))


def window_mask():
    width, height = MASK_SIZE
    return Picture(width, height, rect(MASK_MARGIN, 2, width - 2 * MASK_MARGIN, height - 4, WHITE))
