"""The picture on the loading curtain: a little truck hurrying along with a load of bricks."""
from kit import (BLUE, GLASS, GREEN, INK, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, Picture, around, at, ball, block,
                 clipped, dark, disc, ellipse, faded, flat, gear_outline, hazard_stripes, light, line, path, polygon,
                 solid)
from kit.faces import bust, hard_hat, person

SIZE = (1240, 900)
GROUND = 250


def brick(color, studs, angle=0):
    width = studs * 76
    knobs = "".join(block(-width / 2 + 16 + 76 * i, -58, 44, 34, color, radius=8) for i in range(studs))
    return at(0, 0, knobs + block(-width / 2, -38, width, 76, color, radius=12), angle=angle)


def wheel():
    tyre = path(gear_outline(0, 0, 88, 10, 14, 4), INK) + disc(0, 0, 62, light(INK, .14))
    return tyre + ball(0, 0, 47, YELLOW) + around(5, disc(0, -29, 5, dark(YELLOW, .45))) + disc(0, 0, 14, SILVER)


def cab():
    window = polygon([(132, -150), (240, -150), (288, -36), (132, -36)], 18)
    driver = clipped(window, at(200, -78, bust(person(hat=hard_hat(ORANGE))), .8))
    body = polygon([(100, -182), (264, -182), (326, -34), (352, -20), (352, 130), (100, 130)], 28)
    return (block(150, -214, 58, 50, RED, radius=22) + solid(body, YELLOW, "M124 0H200") + flat(window, GLASS) + driver
            + line(window, dark(YELLOW, .52), 6) + ball(340, 30, 22, "#fff3b0"))


def truck():
    load = (at(-220, -108, brick(BLUE, 2, -7)) + at(-40, -104, brick(GREEN, 2, 5)) + at(-140, -200, brick(RED, 3, -3))
            + at(-330, -310, brick(YELLOW, 1, -28)))
    bed = polygon([(-372, -84), (82, -84), (82, 84), (-318, 84)], 20)
    skip = solid(bed, ORANGE, "M-330 -58H-60", inside=hazard_stripes(-380, 4, 470, 44))
    return (load + block(-320, 70, 690, 84, STEEL, radius=26) + skip + cab()
            + at(-180, 162, wheel()) + at(220, 162, wheel(), angle=20))


def loading_picture():
    dust = "".join(disc(x, y, radius, WHITE) for x, y, radius in
                   ((-350, 215, 40), (-410, 195, 54), (-475, 218, 36), (-545, 190, 20)))
    wind = line("M-560 -60H-430M-590 10H-450M-520 80H-410", WHITE, 18)
    dots = "".join(faded(1 - .25 * i, ball(110 * (i - 1), GROUND + 130, 32, BLUE)) for i in range(3))
    scene = ellipse(10, GROUND, 430, 28, INK, opacity=.14) + dust + wind + truck()
    return Picture.centred(*SIZE, at(40, 0, scene) + dots)
