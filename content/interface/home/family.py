"""The home screen's title and buttons, and the window's icon."""
from kit import (BLUE, CREAM, INK, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW, Picture, at, block, box_outline,
                 clipped, dark, faces, gear_outline, gradient, line, path, polygon, rect, solid)
from kit.buttons import GO, NAVIGATE, WORK, button, button_face
from kit.signs import sign

from . import title

FOLDER = "assets/images/scene/home"
CORNER = 240
START = 560
ICON = 256


def start_button():
    """The green button as the hub of a big cog."""
    cog = gear_outline(0, 0, 262, 40, 12, 14)
    return Picture.centred(START, START, at(0, 12, path(cog, INK, opacity=.24)) + solid(cog, YELLOW, edge=9, foot=14)
                           + at(0, 3, button_face(GO, "play"), 2.12))


def music_off():
    slash = "M-50 -50L50 50"
    return sign("music") + line(slash, STEEL, 30) + line(slash, WHITE, 13)


def garage():
    """A truck under a roof."""
    roof = "M-66 -18L0 -62L66 -18"
    return at(0, 5, line(roof, dark(WORK, .28), 16) + at(0, 22, sign("truck", dark(WORK, .28)), .86)) + (
        line(roof, WHITE, 16) + at(0, 22, sign("truck"), .86))


def power():
    return line("M-28 -32A46 46 0 1 0 28 -32M0 -54V0", WHITE, 17)


def icon():
    tile = box_outline(6, 6, ICON - 12, ICON - 12, 54)
    window = rect(134, 66, 66, 60, "#bfeaff", 14) + at(166, 101, faces.person(hat=faces.hard_hat(RED)), .46)
    cab = solid(polygon([(118, 50), (204, 50), (224, 150), (118, 150)], 18), YELLOW, inside=window)
    studs = "".join(block(x, 84, 26, 24, BLUE, 6, 5) for x in (44, 80))
    truck = studs + block(32, 98, 86, 48, BLUE) + cab + block(26, 140, 204, 44, RED)
    wheels = "".join(at(x, 192, title.wheel_letter(YELLOW), .56) for x in (76, 180))
    land = gradient(tile, "#4fb8ff", "#d4f1ff") + clipped(tile, rect(0, 200, ICON, 60, "#5cc64a"))
    return Picture(ICON, ICON, land + truck + wheels + line(tile, CREAM, 8))


def bake(out):
    pictures = {
        "title-en": title.latin(),
        "title-cn": title.chinese(),
        "title-cloud": title.cloud(((-130, 20, 70), (-10, -14, 100), (120, 30, 62)), 500, 240),
        "yun1": title.cloud(((-70, 10, 52), (30, -10, 72)), 316, 180),
        "yun2": title.cloud(((-40, -8, 70), (60, 16, 48)), 300, 170),
        "yun3": title.cloud(((-66, 12, 40), (0, -8, 58), (66, 16, 36)), 280, 150),
        "ui1-star": start_button(),
        "ui1-i": button(PURPLE, "people", CORNER),
        "ui1-music-on": button(PINK, "music", CORNER),
        "ui1-music-off": button(STEEL, music_off(), CORNER),
        "ui1-exit": button(NAVIGATE, power(), CORNER),
        "ui1-hualang-logo": button(WORK, garage(), CORNER),
        "ui7-icon-7-1": button(TEAL, "globe", CORNER),
    }
    for name, picture in pictures.items():
        out.picture(f"{FOLDER}/{name}.png", picture)
    out.picture("assets/images/logo/icon.png", icon())
