"""Writes every file that comes from the pieces' descriptions."""
from kit import rgb

from .catalogue import all_pieces
from .paints import BAFFLE_PAINTS, MAIN_PAINTS
from .palettes import layer_list, write_palette
from .previews import add_previews
from .tabs import CHARACTER, TABS


def bake(out):
    pieces = all_pieces()
    for piece in pieces:
        _write_pictures(out, piece)
    for tab in TABS:
        own = [piece for piece in pieces if piece.tab is tab]
        write_palette(out, tab, [piece for piece in own if piece.in_palette])
        if tab.name_list:
            # The app looks for the stickers that have a skeleton among the characters, whatever their tab.
            listed = own + [piece for piece in pieces if tab is CHARACTER and piece.name.split("-")[2] == "spine"]
            out.json(f"assets/images/{tab.name_list}.json", {piece.name: _names(piece) for piece in listed})
    colored_tabs = [tab for tab in TABS if tab.paints]
    out.json("assets/block_colors_info.json", {tab.category: _color_list(tab) for tab in colored_tabs})
    out.json("assets/images/blocks_dictionary.json", {tab.category: _dictionary(tab, pieces) for tab in colored_tabs})
    add_previews(out, pieces)


def _names(piece):
    return [piece.name_in(color) for color in piece.tab.paints] if piece.is_colored else [piece.name]


def _write_pictures(out, piece):
    colors = piece.tab.paints if piece.is_colored and not piece.is_layered else ["white"]
    pictures = {piece.name_in(color): piece.picture(color) for color in colors}
    if piece.is_layered:
        pictures.update((f"{piece.name}/{image}", picture) for image, _, picture in piece.layers)
    for folder in piece.folders:
        for stem, picture in pictures.items():
            out.picture(f"{folder}/{stem}.png", picture)
        if piece.is_layered:
            whole = pictures[piece.name]
            out.json(f"{folder}/{piece.name}/list.json", layer_list(piece, whole.width, whole.height)[2])
    for name in _names(piece):
        out.declare(f"piece:{name}")


def _color_list(tab):
    def channels(color):
        return dict(zip("rgb", rgb(color)))

    return [{"name": name, "color": channels(color)}
            | ({"color2": channels(MAIN_PAINTS[name])} if tab.paints is BAFFLE_PAINTS else {})
            for name, color in tab.paints.items()]


def _dictionary(tab, pieces):
    rows = {}
    for piece in pieces:
        if piece.tab is tab:
            rows.update({piece.name: "tint"} if piece.is_layered else dict.fromkeys(_names(piece), "normal"))
    return rows
