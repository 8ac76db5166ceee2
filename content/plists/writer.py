"""The property-list writer. The app's reader takes one element a line and decodes no entities, so the writer refuses
any text that would need them, and any line break."""
import math

AUTHOR = "Vesu Dozomat content bake"  # what a scene's "Author" says; the scene reader checks it
CREATED_WITH = "LevelHelper"

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          f"<!-- {AUTHOR} -->\n"
          '<plist version="1.0">\n')
FOOTER = "</plist>\n"
_FORBIDDEN = set("<>&\n\r")


def point(x, y):
    return f"{{{_number(x)}, {_number(y)}}}"


def size(width, height):
    return point(width, height)


def rect(x, y, width, height):
    return f"{{{point(x, y)}, {point(width, height)}}}"


def write_scene(children, joints=(), parallaxes=(), gravity=(0, 0), world=(0, 0, 2732, 2048),
                background=(1, 1, 1)):
    """A whole scene file: its header, one main layer of `children`, its joints and its parallaxes."""
    return write_plist({
        "Author": AUTHOR,
        "CreatedWith": CREATED_WITH,
        "ScenePreference": {"SafeFrame": point(2732, 2048), "GameWorld": rect(*world),
                            "BackgroundColor": rect(*background, 1)},
        "Gravity": point(*gravity),
        "NODES_INFO": [{"NodeType": "LHLayer", "UniqueName": "MAIN_LAYER", "ZOrder": 0, "Children": list(children)}],
        "JOINTS_INFO": list(joints),
        "PARALLAX_INFO": list(parallaxes),
    })


def write_plist(root):
    """The whole file of a top dictionary."""
    if not isinstance(root, dict):
        raise TypeError("a property list's top is a dictionary")
    return HEADER + "".join(_lines(root)) + FOOTER


def _text(value):
    if not isinstance(value, str) or _FORBIDDEN & set(value):
        raise ValueError(f"cannot write {value!r}: the reader would not read it back as it is")
    return value


def _number(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise ValueError(f"{value!r} is no finite number")
    if isinstance(value, int):
        return str(value)
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def _lines(value):
    if isinstance(value, bool):
        yield "<true/>\n" if value else "<false/>\n"
    elif isinstance(value, float):
        _number(value)
        yield f"<real>{value:.14g}</real>\n"
    elif isinstance(value, int):
        yield f"<integer>{_number(value)}</integer>\n"
    elif isinstance(value, str):
        yield f"<string>{_text(value)}</string>\n"
    elif isinstance(value, dict):
        yield "<dict>\n"
        for key, item in sorted(value.items()):  # in the reader's order, so that what it prints is this again
            yield f"<key>{_text(key)}</key>\n"
            yield from _lines(item)
        yield "</dict>\n"
    elif isinstance(value, (list, tuple)):
        yield "<array>\n"
        for item in value:
            yield from _lines(item)
        yield "</array>\n"
    else:
        raise TypeError(f"cannot write {value!r} into a property list")
