"""The editor's palette tabs."""
from enum import Enum, auto
from typing import NamedTuple

from .paints import BAFFLE_PAINTS, MAIN_PAINTS, STRIPE_PAINTS, WHEEL_PAINTS

LAYOUT_SCALE = 2732 / 2048  # the editor enlarges stickers, and three of their palettes, by this much


class Sheets(Enum):
    """How a palette gets its pictures."""
    LAYERED = auto()  # one sheet of layers, tinted by the app
    PER_COLOR = auto()
    PLAIN = auto()


class Tab(NamedTuple):
    category: str
    layout: str
    sheets: Sheets
    paints: dict  # colour name -> colour; empty for a tab without a colour panel
    icon_scale: float  # of an icon on screen against the piece's picture, unless that would be too large
    palette_scale: float = 1  # what the editor applies to the whole palette
    name_list: str = ""  # the file that tells the app which stickers are of this kind


NORMAL = Tab("blocks/normal", "1", Sheets.LAYERED, MAIN_PAINTS, .85)
EQUIP = Tab("blocks/equip", "3_1", Sheets.LAYERED, MAIN_PAINTS, 1)
HEAD = Tab("blocks/head", "3_head", Sheets.LAYERED, MAIN_PAINTS, .8)
BODY = Tab("blocks/body", "3_body", Sheets.LAYERED, MAIN_PAINTS, .7)
FRONT = Tab("blocks/front", "3_front", Sheets.LAYERED, MAIN_PAINTS, .9)
BACK = Tab("blocks/back", "3_back", Sheets.LAYERED, MAIN_PAINTS, .9)
TIRE = Tab("equips/tire", "2", Sheets.LAYERED, WHEEL_PAINTS, .5)
BAFFLE = Tab("pasters/baffle", "5_baffle", Sheets.LAYERED, BAFFLE_PAINTS, .55)
LARGE = Tab("pasters/large", "5_large", Sheets.LAYERED, MAIN_PAINTS, .6)
MIX = Tab("pasters/mix", "5_1", Sheets.PLAIN, {}, .7, LAYOUT_SCALE, "pasters-mix")
LETTER = Tab("pasters/letter", "5_2", Sheets.LAYERED, MAIN_PAINTS, .9, LAYOUT_SCALE, "pasters-letter")
CHARACTER = Tab("pasters/character", "5_3", Sheets.PLAIN, {}, .75, LAYOUT_SCALE, "pasters-character")
WINDOW = Tab("pasters/window", "5_window", Sheets.PER_COLOR, MAIN_PAINTS, .75, name_list="pasters-window")
LOGO = Tab("pasters/logo", "5_logo", Sheets.PLAIN, {}, .9)
DECO = Tab("pasters/deco", "5_deco", Sheets.PER_COLOR, STRIPE_PAINTS, .75, name_list="pasters-deco")

TABS = (NORMAL, EQUIP, HEAD, BODY, FRONT, BACK, TIRE, BAFFLE, LARGE, MIX, LETTER, CHARACTER, WINDOW, LOGO, DECO)
