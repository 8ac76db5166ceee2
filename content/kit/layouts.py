"""Layout files: a screen described as layers, which the app finds by key.

    write_layout(out, "assets/psd/about", [
        box("paper", "#fff8e7", bkg=1),
        layer("close", button(DELETE, "close"), 2580, 150, button=1, anchor="R,T"),
        folder("card", [layer("frame", frame, 1366, 1024), placeholder("text", 1366, 1024, 900, 400, prop="3b3355")]),
    ])

Layers are listed from the bottom up. Positions are centres in the document, inside folders too. Keyword arguments are
the layer's settings: anchor, button, hide, hit, bkg, flipX, ext, offsetX, offsetY, and any that its screen reads.
"""
from dataclasses import dataclass

from .picture import Picture

DOCUMENT_SIZE = (2732, 2048)


@dataclass
class Layer:
    element: dict
    picture: Picture = None
    extension: str = "png"
    children: list = None


def layer(key, picture, x, y, size=None, file=None, **settings):
    """A picture, shown at `size` or else at its own. Layers that name the same `file` share it."""
    element = _element(key, x, y, size or (picture.width, picture.height), settings)
    return Layer({**element, "type": file or key}, picture, settings.get("ext", "png"))


def box(key, color, x=0, y=0, width=0, height=0, **settings):
    """A plain rectangle of "#rrggbb" or "#rrggbbaa". With hide=1 and hit=1 it is a touch area."""
    return Layer(_element(key, x, y, (width, height), {"rect": color.lstrip("#"), **settings}))


def placeholder(key, x, y, width=0, height=0, **settings):
    """An empty group, for the app to fill."""
    return Layer(_element(key, x, y, (width, height), {"placeholder": 1, **settings}))


def folder(key, children, **settings):
    """A group of layers. Anchors do nothing here: set them on each leaf."""
    return Layer(_element(key, 0, 0, (0, 0), settings), children=list(children))


def write_layout(out, directory, layers, size=DOCUMENT_SIZE, stem="layout"):
    """Writes `directory`/`stem`.json, and the pictures into `directory`/images."""
    pictures = {}

    def export(each):
        if each.children is not None:
            return {**each.element, "children": [export(child) for child in each.children]}
        if each.picture:
            name = f"{directory}/images/{each.element['type']}.{each.extension}"
            if pictures.setdefault(name, each.picture).svg() != each.picture.svg():
                raise ValueError(f"{name} stands for two pictures: give one layer a `file` of its own")
        return each.element

    elements = [export(each) for each in layers]
    out.json(f"{directory}/{stem}.json",
             {"version": 1, "contentWidth": size[0], "contentHeight": size[1], "layout": elements})
    for name, picture in pictures.items():
        out.picture(name, picture)


def _element(key, x, y, size, settings):
    items = [f"{name}={int(value) if isinstance(value, bool) else value}" for name, value in settings.items()]
    return {"name": ";".join([key, *items]), "key": key, "type": key, "x": x, "y": y, "width": size[0],
            "height": size[1]}
