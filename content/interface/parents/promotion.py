"""The two banners, the house advertisement's icon and the feedback form."""
from kit import (BLUE, CREAM, GREEN, INK, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, Picture, at, block, box_outline, dark,
                 line, rect, solid, star_outline, tube)
from kit.buttons import DELETE, GO, button
from kit.layouts import folder, layer, placeholder, write_layout

from .words import words

BANNER = (560, 190)
WORDS = (340, 130)
RATE_WORDS = {"default": "Rate us", "zh_hans": "给个好评", "zh_hant": "給個好評", "ar": "قيّمنا"}
MORE_APPS_WORDS = {"default": "More apps", "zh_hans": "更多应用", "zh_hant": "更多應用", "ar": "تطبيقات أخرى"}
FORMS = {"layout": (1600, 1240), "layout_portrait": (1400, 1600)}


def banner(color, emblem):
    """A tag whose right end runs off the screen."""
    width, height = BANNER
    return Picture(width, height, rect(0, 14, width + 100, height - 14, INK, 90, opacity=.22)
                   + rect(0, 0, width + 100, height - 12, CREAM, 90)
                   + solid(box_outline(13, 13, width + 100, height - 38, 78), color, foot=12, edge=0)
                   + at(108, height / 2 - 10, emblem))


def write_banner(out, directory, picture, color, texts):
    write_layout(out, directory, [folder("group", [layer("background", picture, BANNER[0] / 2, BANNER[1] / 2),
                                                   placeholder("word", 352, BANNER[1] / 2 - 10, *WORDS)])], BANNER)
    for language, text in texts.items():
        size = 52 if len(text) > 10 else 64
        drawing = at(0, 4, words(text, size, dark(color, .4))) + words(text, size, WHITE)
        out.picture(f"{directory}/images/{language}.png", Picture.centred(*WORDS, drawing))


def app_tiles():
    return "".join(block(x, y, 48, 48, color, 13, 4) for x, y, color in (
        (-50, -50, RED), (4, -50, YELLOW), (-50, 4, BLUE), (4, 4, GREEN)))


def gift():
    bow = tube("M0 -34C-60 -88 -62 -22 0 -34C60 -88 62 -22 0 -34", YELLOW, 10, 4)
    parcel = block(-52, -10, 104, 76, PINK, 12, 5) + block(-62, -34, 124, 34, RED, 10, 5)
    return Picture.centred(153, 153, at(0, 4, bow + parcel + block(-12, -34, 24, 100, YELLOW, 4, 4)))


def write_sample_ad(out, directory):
    """The three pictures that a local advertisement needs. No build shows it unless it is listed."""
    poster = solid(box_outline(8, 8, 1184, 884, 60), CREAM, foot=14, edge=8) + at(600, 400, app_tiles(), 4.5)
    out.picture(f"{directory}/a.png", gift().scaled(1.5))
    out.picture(f"{directory}/b.png", button(GO, "right", 240))
    out.picture(f"{directory}/c.png", Picture(1200, 900, poster))


def form(width, height, name):
    """The feedback form. Its close button reaches out at the top right, so the sheet leaves as much room all round."""
    middle, inner = width / 2, width - 280
    sheet = Picture(width, height, solid(box_outline(50, 50, width - 100, height - 100, 48), CREAM, foot=12, edge=6))
    field_height = height - 700
    return [folder("group", [
        layer("sheet", sheet, middle, height / 2, file=f"{name}_sheet"),
        placeholder("title", middle, 200, inner - 120, 180),
        placeholder("text1", middle, 350, inner, 60),
        placeholder("field1", middle, 395 + field_height / 2, inner, field_height),
        folder("submit", [layer("face", Picture(8, 8, rect(0, 0, 8, 8, WHITE)), middle, height - 190, (520, 140),
                                file=f"{name}_face")], button=1),
        layer("close", button(DELETE, "close"), width - 80, 80, (150, 150), file=f"{name}_close", button=1),
    ])]


def bake(out, services):
    star = solid(star_outline(0, 4, 62, .52, rounding=9), YELLOW, foot=8, edge=5)
    write_banner(out, f"{services}/rate", banner(PURPLE, star), PURPLE, RATE_WORDS)
    write_banner(out, f"{services}/moreapps", banner(TEAL, app_tiles()), TEAL, MORE_APPS_WORDS)
    out.picture(f"{services}/ad/icon.png", gift())
    out.picture(f"{services}/ad/back.png", Picture.centred(53, 82, line("M17 -32L-17 0L17 32", WHITE, 16)))
    out.picture(f"{services}/ads/images/close.png", button(DELETE, "close"))
    write_sample_ad(out, f"{services}/ads/images/sample")
    for name, size in FORMS.items():
        write_layout(out, f"{services}/local_rate", form(*size, name), size, name)
