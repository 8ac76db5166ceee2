"""A town on a spring morning: painted houses, a clock tower and a big wheel behind a park."""
import random

from kit import (BLUE, CREAM, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW, Picture, around, at, box_outline,
                 circle_outline, dark, disc, ellipse, line, path, polygon, rect)
from scenes.background import PERIOD, Background

from . import air
from .buildings import PANE, door, skyline, window
from .land import LEAF, Ridge, bush, fence, flower, hazed, misty, poplar, shaded, specks, tree

AIR = "#dff4ff"
STREET_Y = 1400
WALLS = ("#ffb09c", "#ffdf85", "#9fdcc0", "#a9c8ff", "#f8b9d9", "#fff0d0", "#cdb8f5")
ROOFS = ("#e9705f", "#7d8fc9", "#e8935a", "#5fb0b5")


def townhouse(width, floors, wall, roof, style):
    top, middle = -110 - floors * 100, width / 2
    tops = (path(polygon([(-16, top + 8), (middle, top - 130), (width + 16, top + 8)], 14), roof)
            + disc(middle, top - 42, 19, CREAM),
            rect(width - 70, top - 116, 34, 70, dark(roof), 5)
            + path(polygon([(-14, top + 8), (26, top - 80), (width - 26, top - 80), (width + 14, top + 8)], 12), roof),
            rect(28, top - 44, width - 56, 60, wall, 8) + disc(middle, top - 44, 50, wall)
            + disc(middle, top - 44, 19, WHITE))
    body = shaded(box_outline(0, top, width, 60 - top), wall, width - 24) + tops[style]
    columns = (width - 30) // 80
    body += "".join(window(middle - 6 + (column - (columns - 1) / 2) * 78, top + 36 + floor * 100)
                    for column in range(columns) for floor in range(floors))
    if style != 1:
        return body + door(middle - 6, roof)
    awning = "".join(rect(10 + i * (width - 30) / 6, -116, (width - 30) / 6, 50, WHITE if i % 2 else roof, 14)
                     for i in range(6))
    return body + rect(24, -90, width - 60, 74, PANE, 8) + awning


def fire_station():
    wall = "#f2766a"
    gates = "".join(door(x, CREAM, 150, 180)
                    + line(f"M{x - 60} -40h120M{x - 60} -76h120M{x - 60} -112h120", "#e6d6bd", 7)
                    for x in (110, 300))
    bell = path("M-26 20Q-26 -30 0 -30Q26 -30 26 20H34V28H-34V20Z", YELLOW)
    return (rect(150, -440, 110, 150, wall, 8) + path(polygon([(130, -430), (205, -510), (280, -430)], 10), ROOFS[1])
            + disc(205, -378, 42, dark(wall)) + at(205, -378, bell, .9)
            + shaded(box_outline(0, -310, 420, 370), wall, 396)
            + rect(-12, -326, 444, 30, CREAM, 10) + gates + "".join(window(x, -270, 44, 44) for x in (80, 205, 330)))


def clock_tower():
    wall = "#ffe6b8"
    dial = (disc(0, 0, 68, ROOFS[2]) + disc(0, 0, 56, WHITE) + around(12, rect(-2, -50, 4, 9, STEEL))
            + line("M-22 -14L0 0L24 -30", STEEL, 8))
    return (shaded(box_outline(-84, -560, 168, 620), wall, 56) + shaded(box_outline(-100, -720, 200, 180, 12), wall, 72)
            + line("M0 -900V-980", STEEL, 7) + path("M0 -980L64 -960L0 -938Z", RED)
            + shaded(polygon([(-124, -712), (0, -920), (124, -712)], 14), ROOFS[3], 20) + at(-4, -630, dial)
            + rect(-108, -552, 216, 20, ROOFS[2], 8) + window(-6, -480, 44, 90) + window(-6, -320, 44, 90)
            + door(-6, ROOFS[3], 80, 130))


def big_wheel():
    colours = (RED, ORANGE, YELLOW, LEAF, TEAL, BLUE, PURPLE, PINK, RED, YELLOW, TEAL, PURPLE)
    cars = "".join(at(0, 0, disc(0, -300, 42, colour) + disc(0, -300, 22, CREAM), angle=i * 30)
                   for i, colour in enumerate(colours))
    return (around(12, line("M0 0V-300", WHITE, 9)) + line(circle_outline(0, 0, 300), WHITE, 16)
            + line(circle_outline(0, 0, 190), PINK, 11) + cars + disc(0, 0, 44, PINK) + disc(0, 0, 20, WHITE))


def lamp():
    post = "#6f8fa8"
    return (line("M0 0V-250", post, 13) + rect(-17, -44, 34, 50, post, 8)
            + path(polygon([(-18, -250), (-30, -306), (30, -306), (18, -250)], 6), "#fff3b8")
            + path(polygon([(-40, -302), (0, -336), (40, -302)], 6), post))


def bench():
    return (line("M-56 0V-84M56 0V-84", "#6f8fa8", 10)
            + "".join(rect(-78, y, 156, 16, "#e0a36a", 7) for y in (-94, -70, -42)))


def pond():
    duck = (ellipse(0, -12, 32, 19, "#ffe36e") + disc(22, -40, 16, "#ffe36e") + path("M34 -46L54 -38L34 -32Z", ORANGE)
            + disc(25, -44, 3, STEEL))
    return (ellipse(0, 0, 300, 52, "#c8efb4") + ellipse(0, 3, 276, 41, "#94d9f7")
            + line("M-200 0h70M110 18h80", "#d4f2ff", 8) + at(30, 4, duck) + at(-50, 10, duck, .55))


def houses(rng, left, right):
    body = ""
    while left < right - 150:
        width = min(rng.choice((200, 200, 280)), right - left)
        turn = left // 190
        body += at(left, STREET_Y, townhouse(width, rng.choice((1, 2, 2, 3)), WALLS[turn * 3 % 7], ROOFS[turn % 4],
                                             rng.randrange(3)))
        left += width + 6
    return body


def build():
    rng = random.Random(4)
    scene = Background("bg3", ["#58bdff", "#9bd9ff", AIR], 1250)
    air.add_sun(scene, 2180, 330)
    air.add_clouds(scene).traveller(scene.art("balloon", air.balloon("#ff7d72"), resolution=.7),
                                    [(2050, 640), (2070, 550)], 6)

    far = scene.layer("far", .05)
    spire = (path(polygon([(-40, 0), (-12, -700), (12, -700), (40, 0)]), "#a9d0f2") + line("M0 -700V-880", "#a9d0f2", 9)
             + disc(0, -660, 64, "#a9d0f2") + rect(-64, -670, 128, 20, "#dff1ff", 10))
    far.landmark("spire", Picture(140, 900, spire, -70, -890), 1000, 1290, resolution=.5)
    towers = skyline(PERIOD - 100, (330, 640), ["#b0d8f5", "#a5cff1", "#bcdff8"], rng, 1350)
    far.band(misty(towers, AIR, 950, 1480), 620, 1480, resolution=.5)

    middle = scene.layer("middle", .12)
    legs = line("M-170 470L0 0L170 470M-110 300H110", "#b9a7e8", 22)
    middle.landmark("wheel-legs", Picture(380, 510, hazed(legs, AIR, .25), -190, -20), 2900, 930)
    middle.spinner(scene.art("wheel", Picture.centred(700, 700, hazed(big_wheel(), AIR, .3)), resolution=.6), 2900, 930,
                   50)
    middle.landmark("clock", Picture(270, 1060, hazed(clock_tower(), AIR, .22), -135, -995), 1640, STREET_Y)
    green = Ridge(STREET_Y, (5, 6, 0))
    street = (houses(rng, 40, 760) + at(800, STREET_Y, fire_station()) + houses(rng, 1250, 1540)
              + houses(rng, 1745, 2480)
              + houses(rng, 3380, 4040) + green.plant(tree(), (2560, .7), (3270, .75), (3130, .55), (4070, .6))
              + green.fill("#a4dd92"))
    middle.band(hazed(street, AIR, .3), 840, 1720)

    near = scene.layer("near", .25)
    back, front = Ridge(1470, (2, 30, .1), (5, 12, .4)), Ridge(1560, (3, 22, .55))
    park = (back.plant(tree("#ffb5d0", WHITE), (620, 1.05), (2700, .9))
            + back.plant(poplar(), 150, (270, .8), (3320, .95))
            + back.plant(tree(fruit="#ff8a7a"), (1900, .95), (3700, 1.1)) + back.plant(fence(380), 1020, sink=24)
            + back.fill("#9bdc84", 14) + back.plant(lamp(), 900, 2240, sink=40) + back.plant(bench(), 2400, sink=44)
            + back.plant(bush(blossom=WHITE), 440, (1520, .8), (2960, .9), 3520, sink=24) + front.fill("#8ad478", 12)
            + at(1500, 1640, pond()) + "".join(specks(flower(colour), 9, 1590, 1600, rng) for colour in (WHITE, PINK)))
    near.floor(hazed("#8ad478", AIR, .22), 1700)
    near.band(hazed(park, AIR, .22), 1040, 1720, resolution=.75)
    return scene
