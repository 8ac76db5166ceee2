"""Contact sheets of the pieces. Tinted ones are put together from their baked layers, as the app does it."""
from functools import partial

from kit import Picture, group, rgb
from kit.contact import baked, contact_sheet
from kit.svg import definition, element

from .mock_ups import draw_mock_ups
from .tabs import TABS

SHOWN_COLORS = ("yellow", "red", "blue", "green", "tangerine")


def add_previews(out, pieces):
    for tab in TABS:
        own = [piece for piece in pieces if piece.tab is tab and piece.in_palette]
        if own:
            out.preview(f"pieces-{tab.category.split('/')[1]}", partial(_tab_sheet, own))
    out.preview("pieces-colors", partial(_color_sheet, pieces))
    for color in ("black", "white"):
        out.preview(f"pieces-{color}", partial(_one_color_sheet, pieces, color))
    out.preview("pieces-vehicles", partial(draw_mock_ups, pieces))


def _tab_sheet(pieces):
    colors = [color for color in SHOWN_COLORS if color in pieces[0].tab.paints] or ["white"]
    items = [(piece.name, piece.picture(colors[i % len(colors)])) for i, piece in enumerate(pieces)]
    return contact_sheet(items, *((6, 300) if len(items) <= 24 else (9, 200)))


def _color_sheet(pieces):
    """The third piece of each tinted tab in every colour."""
    tinted = [[piece for piece in pieces if piece.tab is tab and piece.is_layered] for tab in TABS]
    return contact_sheet([(color, _from_layers(piece, color))
                          for own in tinted for piece in own[2:3] for color in list(piece.tab.paints)[:12]])


def _one_color_sheet(pieces, color):
    """Every tinted piece in one colour. Details get lost soonest on black and on white."""
    return contact_sheet([(piece.name, _from_layers(piece, color))
                          for piece in pieces if piece.is_layered and color in piece.tab.paints], 17, 116)


def _from_layers(piece, color):
    red, green, blue = (channel / 255 for channel in rgb(piece.tab.paints[color]))
    matrix = element("feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 1 0")
    body, tint = definition("filter", matrix, color_interpolation_filters="sRGB")
    for image, _, picture in piece.layers:
        layer = baked(f"{piece.folders[0]}/{piece.name}/{image}.png", 0, 0, picture.width, picture.height)
        body += group(layer, filter=tint) if image == "shape" else layer
    return Picture(picture.width, picture.height, body)
