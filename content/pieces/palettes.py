"""A tab's palette: its layout file and its sprite sheets."""
from kit import Picture

from .tabs import Sheets

ICON_BOX = (520, 230)  # the largest icon on a tablet's screen
SMALLEST_SLOT = 130  # the editor widens a narrow icon's touch area to this
GAP = 56
SHARPNESS = 1.1  # phones show palettes this much larger


def layout_elements(tab, pieces):
    """The cards of a palette, left to right: each piece's key, its centre and its size on the palette."""
    sizes = {piece.name: _layout_size(piece, _icon_scale(piece)) for piece in pieces}
    return _elements(tab, sizes)


def write_palette(out, tab, pieces):
    icons = {piece.name: _icon_scale(piece) for piece in pieces}
    sizes = {piece.name: _layout_size(piece, icons[piece.name]) for piece in pieces}
    out.json(f"assets/layout/{tab.layout}.json", {"layout": [{"children": layout_elements(tab, pieces)}]})

    def frame(piece, picture):
        return picture.scaled(icons[piece.name] * SHARPNESS)

    stem = f"assets/images/sprite/{tab.category}"
    colored = [piece for piece in pieces if piece.is_colored]
    plain = {piece.name: frame(piece, piece.picture()) for piece in pieces if not piece.is_colored}
    _write_sheet(out, stem if tab.sheets is Sheets.PLAIN else f"{stem}/normal", plain)
    if tab.sheets is Sheets.PER_COLOR:
        for color in tab.paints:
            _write_sheet(out, f"{stem}/{color}",
                         {piece.name_in(color): frame(piece, piece.picture(color)) for piece in colored})
    elif tab.sheets is Sheets.LAYERED:
        _write_sheet(out, f"{stem}/pieces", {f"{piece.name}/{image}": frame(piece, picture)
                                             for piece in colored for image, _, picture in piece.layers})
        out.json(f"{stem}/dict.json", {piece.name: layer_list(piece, *sizes[piece.name]) for piece in colored})


def layer_list(piece, width, height):
    return [width, height, [[text, 0, 0, width, height] for _, text, _ in piece.layers]]


def _icon_scale(piece):
    picture = piece.picture()
    return min(piece.tab.icon_scale, ICON_BOX[0] / picture.width, ICON_BOX[1] / picture.height)


def _layout_size(piece, icon_scale):
    picture = piece.picture()
    return [round(side * icon_scale / piece.tab.palette_scale) for side in (picture.width, picture.height)]


def _elements(tab, sizes):
    elements, left = [], 0
    for name, (width, height) in sizes.items():
        slot = max(width + GAP / tab.palette_scale, SMALLEST_SLOT)
        elements.append({"key": name, "x": round(left + slot / 2), "y": 0, "width": width, "height": height})
        left += slot
    return elements


def _write_sheet(out, stem, frames):
    out.sheet(stem, frames or {"blank": Picture(2, 2, "")})  # the editor opens every sheet, and none may be empty
