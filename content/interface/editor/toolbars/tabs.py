"""The tab cards: their layouts, their paper and their icons, which are pieces of the tab itself."""
from kit import (CREAM, INK, STEEL, YELLOW, Picture, at, box_outline, dark, edge_of, light, line, path, pin, polygon,
                 solid, stroke, tube)
from kit.layouts import folder, placeholder, write_layout
from pieces.catalogue import all_pieces

from .backdrops import LEDGE, LEDGE_HEIGHT, PHONE, TABLET

TABLET_CARD = (218, LEDGE_HEIGHT + 8)
PHONE_CARD = (256, 188)
ICON_SIZE = (164, 122)
BRICK_TABS, STICKER_TABS = 9, 6

# icon: (piece, colour)
ICONS = {
    "icon-1": ("blocks-block-white-2", "red"),
    "icon-2": ("equips-light-police-1", None),
    "icon-3": ("equips-tire-1-3", None),
    "icon-4": ("blocks-body-white-1", "green"),
    "icon-5": ("blocks-head-white-1", "yellow"),
    "icon-6": ("blocks-front-white-1", "tangerine"),
    "icon-7": ("blocks-back-white-1", "red"),
    "icon-8": ("pasters-baffle-white-1", "yellow"),
    "paster-1": ("pasters-logo-nil-star", None),
    "paster-2": ("pasters-letter-white-a", "red"),
    "paster-3": ("pasters-character-animal-dog", None),
    "paster-4": ("pasters-window-white-1", "yellow"),
    "paster-5": ("pasters-racecar_deco-white-25", "red"),
    "paster-6": ("pasters-car-light-orange", None),
}


def digger_arm():
    """The machines' icon: real ones are too fine at this size."""
    bucket = polygon([(38, -6), (76, -6, 12), (76, 46, 22), (22, 46, 3), (38, 24)], 8)
    return Picture.centred(170, 124, tube("M-62 42L-34 -34L46 -40L56 -6", YELLOW, 19, 5)
                           + solid(bucket, STEEL, foot=8, edge=5) + pin(-62, 42, 13) + pin(-34, -34, 11))


def icon(picture, scale):
    width, height = ICON_SIZE
    return Picture.centred(width, height, picture.fitted(0, 0, width * scale, height * scale))


def tablet_paper(color, length):
    """A tongue that hangs from the strip."""
    width, height = TABLET_CARD
    outline = box_outline(7, -60, width - 14, length + 60, 34)
    return Picture(width, height, at(0, 7, path(outline, dark(LEDGE, .3))) + path(outline, color))


def phone_paper(color, edge):
    """A tongue that comes in from the left."""
    width, height = PHONE_CARD
    outline = box_outline(-60, 7, width + 54, height - 20, 40)
    return Picture(width, height, at(0, 8, path(outline, INK, opacity=.22)) + path(outline, color, **stroke(edge, 6))
                   + line("M44 25H130", light(color, .5), 8))


def write_cards(out, name, count):
    for suffix, step in (("", (TABLET_CARD[0], 0)), ("2", (0, PHONE_CARD[1]))):
        cards = [placeholder(str(i + 1), step[0] * i, step[1] * i, button=1) for i in range(count)]
        write_layout(out, f"assets/psd/{name}{suffix}", [folder("artboard", cards)])


def write(out):
    write_cards(out, "select_cards", BRICK_TABS)
    write_cards(out, "select_paster_cards", STICKER_TABS)
    out.picture(f"{TABLET}/paper-1.png", tablet_paper(CREAM, TABLET_CARD[1] - 10))
    out.picture(f"{TABLET}/paper-1-2.png", tablet_paper(light(LEDGE, .72), TABLET_CARD[1] - 20))
    out.picture(f"{PHONE}/paper-1.png", phone_paper(light(YELLOW, .7), edge_of(YELLOW)))
    out.picture(f"{PHONE}/paper-1-2.png", phone_paper(light(LEDGE, .6), LEDGE))

    pieces = {piece.name: piece for piece in all_pieces()}
    pictures = {name: pieces[piece].picture(color) for name, (piece, color) in ICONS.items()} | {"icon-9": digger_arm()}
    for name, picture in pictures.items():
        out.picture(f"{TABLET}/{name}.png", icon(picture, 1))
        out.picture(f"{TABLET}/{name}-2.png", icon(picture, .88))
