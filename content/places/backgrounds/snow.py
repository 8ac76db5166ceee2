"""Snowy hills at dusk: northern lights over peaks, a village with lit windows, a cable car and a snowman."""
import math
import random

from kit import (INK, ORANGE, RED, STEEL, WHITE, YELLOW, Picture, at, box_outline, disc, gradient, line, path, polygon,
                 rect, star_outline)
from scenes.background import SCREEN_WIDTH, Background

from . import air
from .buildings import cottage, door, window
from .land import TRUNK, Ridge, fir, hazed, misty, mountain, shaded, specks, streaks

AIR = "#e6d5f7"
SNOW = "#f4f7ff"
LAMPLIGHT = "#ffdf7a"
CABLE = ((2330, 1090), (3330, 760))


def northern_lights():
    """Curtains of thin rays that fade upwards, and towards both ends."""
    width, rays = 3000, ""
    for colour, level, shift, height in (("#c59bff", 420, 2.2, 300), ("#7dffd0", 540, 0, 380)):
        for x in range(0, width, 10):
            foot = level + 80 * math.sin(x / 330 + shift) + 30 * math.sin(x / 140 + shift)
            strength = round(math.sin(math.pi * x / width) * (.5 + .07 * math.sin(x / 37)), 2)
            rays += gradient(box_outline(x, foot - height, 10, height), (colour, 0), (colour, strength * .2),
                             (colour, strength * .5), (colour, strength), (colour, 0))
    return Picture(width, 680, rays)


def chapel():
    wall = "#ffe9d0"
    return (shaded(box_outline(-70, -360, 140, 400), wall, 44)
            + shaded(polygon([(-92, -350), (0, -560), (92, -350)], 12), "#6f86d6", 10)
            + path(star_outline(0, -580, 30, rounding=3), YELLOW) + window(-4, -300, 40, 64, LAMPLIGHT) + door(-4, RED))


def cable_car():
    cabin = (line("M0 0V56", STEEL, 8) + disc(0, 0, 11, STEEL) + rect(-58, 50, 116, 100, RED, 26)
             + rect(-54, 44, 108, 20, SNOW, 10)
             + rect(-44, 74, 38, 36, LAMPLIGHT, 8) + rect(6, 74, 38, 36, LAMPLIGHT, 8))
    return Picture.centred(130, 310, hazed(cabin, AIR, .15))


def cableway():
    masts = "".join(line(f"M{x - 50} 1450L{x} {y}L{x + 50} 1450M{x - 44} {y}h88", "#7d86b8", 13) for x, y in CABLE)
    return line("M{} {}L{} {}".format(*CABLE[0], *CABLE[1]), "#7d86b8", 5) + masts


def snowman():
    ball = "#d9e3fa"
    return (line("M-50 -140L-120 -190M50 -140L116 -200M96 -182l28 2", TRUNK, 9) + disc(0, -56, 78, ball)
            + disc(-6, -62, 70, WHITE) + disc(0, -150, 58, ball) + disc(-5, -154, 52, WHITE) + disc(0, -230, 46, WHITE)
            + line("M-40 -192Q0 -176 40 -192M22 -184l10 50", RED, 17) + rect(-30, -322, 60, 56, STEEL, 8)
            + rect(-48, -274, 96, 13, STEEL, 6) + path("M0 -232L44 -222L0 -216Z", ORANGE)
            + line("M-18 -210Q-4 -200 10 -206", STEEL, 4)
            + "".join(disc(x, y, 5, INK) for x, y in ((-16, -242), (14, -242), (0, -150), (0, -120))))


def igloo():
    dome = "M-170 10A170 170 0 0 1 170 10Z"
    joints = line("M-170 -44H170M-170 -98H170M-110 10v-54M-30 10v-54M-70 -44v-54M20 -44v-54M100 -44v-54"
                  "M-20 -98v-60M56 -98v-50", "#c3d3f5", 6)
    return shaded(dome, WHITE, 80, joints) + at(70, 10, door(0, "#dfe8fc", 130, 116) + door(0, LAMPLIGHT, 80, 88))


def penguin():
    return (rect(-34, -100, 68, 100, "#59608f", 34) + rect(-22, -72, 44, 68, WHITE, 22) + disc(-10, -80, 4, WHITE)
            + disc(12, -80, 4, WHITE) + path("M-7 -74H9L1 -62Z", ORANGE) + line("M-24 0h14M10 0h14", ORANGE, 9))


def build():
    rng = random.Random(3)
    scene = Background("bg6", ["#3f4aa8", "#6f74d2", "#b99fe6", "#ffd3e2"], 1250)
    scene.sky.sprite(scene.art("northern-lights", northern_lights(), resolution=.2), SCREEN_WIDTH / 2 - 200, 340)
    star = scene.art("star", Picture.centred(48, 48, path(star_outline(0, 0, 22, .36, 4, 3), "#fff6d6")))
    for i in range(54):
        x, y = -1100 + i * 92 + rng.randint(-30, 30), rng.randint(30, 720)
        scene.sky.sprite(star, x, y, scale=round(rng.uniform(.35, 1), 2), alpha=rng.uniform(.55, 1))
    air.add_moon(scene, 2150, 310)

    far = scene.layer("far", .05)
    peaks = "".join(at(x, 1380, mountain(width, height, colour, "#fbeefb")) for x, width, height, colour in (
        (820, 1100, 560, "#aba4e4"), (2150, 1200, 600, "#aba4e4"), (3500, 1000, 520, "#aba4e4"),
        (200, 1300, 680, "#9799de"),
        (1480, 1500, 790, "#9799de"), (2850, 1400, 700, "#9799de")))
    far.band(misty(peaks + Ridge(1300, (4, 16, 0)).fill("#aba4e4"), AIR, 1020, 1400), 560, 1560, resolution=.5)

    middle = scene.layer("middle", .12)
    (low_x, low_y), (high_x, high_y) = CABLE
    middle.landmark("cableway", Picture(1140, 720, hazed(cableway(), AIR, .1), low_x - 70, high_y - 20), 0, 0)
    middle.traveller(scene.art("cable-car", cable_car()), [(low_x + 100, low_y - 33), (high_x - 100, high_y + 33)], 16)
    slope = Ridge(1350, (1, 60, .45), (3, 26, .1))
    village = "".join(slope.plant(cottage(wall, roof, LAMPLIGHT, SNOW), (x, size), sink=22) for x, size, wall, roof in (
        (900, .7, "#e9907c", "#9a5f6a"), (1160, .85, "#d9a574", "#9a5f6a"), (1660, .8, "#86b9d9", "#6470b0"),
        (1900, .65, "#f0c47e", "#b0626a"), (3560, .7, "#e9907c", "#9a5f6a")))
    woods = slope.plant(fir("#5f9fb0", SNOW), *((x + rng.randint(-20, 20), rng.uniform(.4, .66)) for x in (
        60, 170, 290, 420, 530, 680, 1030, 1790, 2080, 2190, 2560, 2680, 2900, 3020, 3150, 3400, 3760, 3880, 3990)))
    middle.band(hazed(woods + slope.plant(chapel(), (1410, .85)) + village + slope.fill("#d3d9f8", 14), AIR, .18), 860,
                1720)

    near = scene.layer("near", .25)
    back, front, drift = Ridge(1490, (2, 26, .7), (5, 10, .2)), Ridge(1580, (3, 20, .2)), "#dae4fb"
    fields = (back.plant(fir(snow=WHITE), (180, 1.1), (380, .8), (2200, 1), (3300, .75), (3480, 1.15), sink=26)
              + back.fill("#e6ecfe", 12) + back.plant(snowman(), (900, .9), sink=44)
              + back.plant(igloo(), (2780, .9), sink=40)
              + back.plant(penguin(), 3010, (3085, .7), sink=52) + front.fill(drift, 12)
              + streaks("#c8d5f5", 14, 1620, 1680, rng)
              + specks(path(star_outline(0, 0, 13, .3, 4), WHITE), 16, 1610, 1700, rng))
    near.floor(hazed(drift, AIR, .1), 1700)
    near.band(hazed(fields, AIR, .1), 1020, 1720, resolution=.75)
    return scene
