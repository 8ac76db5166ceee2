"""A scene's contact sheet: the whole of it as it is built, with bodies, marks, paths and joints drawn over it."""
import math

from kit import BLUE, GREEN, INK, ORANGE, PURPLE, RED, WHITE, Picture, at, box_outline, disc, faded, line, path, polygon
from kit import rect
from kit.contact import PAPER, baked
from kit.svg import element

from . import geometry
from .groups import Group, Part, Path
from .joints import Joint
from .objects import Sprite
from .terrain import SPACING, Terrain

SHEET_WIDTH = 2000
ROW_LENGTH = 8000
MARGIN = 120
RULER_STEP = 1000
BODY_COLOURS = {"static": GREEN, "kinematic": PURPLE, "dynamic": RED}


def sheet(scene):
    """A long level is cut into rows."""
    left, top, right, bottom = geometry.bounds(scene.outline())
    if hasattr(scene, "grounds"):
        bottom = max(y for stretch in scene.grounds for _, y in stretch.line) + 4 * MARGIN
    left, top, right, bottom = left - MARGIN, top - MARGIN, right + MARGIN, bottom + MARGIN
    rows = math.ceil((right - left) / ROW_LENGTH)
    length, height = (right - left) / rows, bottom - top
    scale = min(SHEET_WIDTH / length, 1)

    paper = scene.place.sky if hasattr(scene, "place") else PAPER
    drawing = (rect(left, top, right - left, height, paper) + draw(scene) + _ruler(left, right, top, 1 / scale)
               + "".join(_overlay(thing, 1 / scale) for thing in scene.walk()))
    body = element("defs", element("g", drawing, id="scene"))
    for row in range(rows):
        body += Picture(length, height - 10, '<use href="#scene"/>', left + row * length, top).placed(0, row * height)
    return Picture(length, height * rows, body).scaled(scale)


def draw(thing):
    """What the player sees of an object, without tints."""
    if getattr(thing, "hidden", False):
        return ""
    if isinstance(thing, Group):
        return "".join(map(draw, thing.children))
    if isinstance(thing, Terrain):
        return _terrain(thing)
    if not isinstance(thing, Sprite):
        return ""
    if not thing.art:
        return getattr(thing, "drawing", "")
    (width, height), (ax, ay) = thing.size, thing.anchor
    picture = baked(thing.art.path, -ax * width, -ay * height, width, height)
    return _placed(thing, faded(thing.alpha, picture) if thing.alpha < 1 else picture)


def _placed(sprite, body):
    return at(sprite.x, sprite.y, body, (sprite.scale[0] * (-1 if sprite.flip else 1), sprite.scale[1]), sprite.angle)


def _polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _tiles(art):
    """A pattern of a texture, and the fill that refers to it."""
    name = "t" + "".join(filter(str.isalnum, art.path))
    return (element("pattern", baked(art.path, 0, 0, art.width, art.height), id=name, width=art.width,
                    height=art.height, patternUnits="userSpaceOnUse"), f"url(#{name})")


def _terrain(terrain):
    body = ""
    if terrain.rings:
        definition, fill = _tiles(terrain.soil.fill) if terrain.soil.fill else ("", terrain.tint)
        body += definition + path("".join(map(polygon, terrain.rings)), fill, fill_rule="evenodd")
    for (vertices, _, uvs), art in terrain.bands:
        definition, fill = _tiles(art)
        body += definition + "".join(_band_quad(vertices[i:i + 4], uvs[i][0], uvs[i + 2][0], art, fill)
                                     for i in range(0, len(vertices) - 2, 2))
    return body


def _band_quad(corners, first_u, last_u, art, fill):
    lower, upper, _, next_upper = corners
    start, length = first_u * art.width, (last_u - first_u) * art.width
    along = geometry.times(geometry.sub(next_upper, upper), 1 / length)
    down = geometry.times(geometry.sub(lower, upper), 1 / art.height)
    origin = geometry.sub(upper, geometry.times(along, start))
    matrix = " ".join(f"{value:.4f}" for value in (*along, *down, *origin))
    return rect(start - 2, 0, length + 4, art.height, fill, transform=f"matrix({matrix})")


def _label(x, y, text, pixel, colour=INK):
    return element("text", text, x=x, y=y, fill=colour, font_size=13 * pixel, font_family="sans-serif",
                   text_anchor="middle", stroke=WHITE, stroke_width=3 * pixel, paint_order="stroke")


def _ruler(left, right, top, pixel):
    first = math.ceil(left / RULER_STEP) * RULER_STEP
    return "".join(_label(x, top + 16 * pixel, str(x), pixel) for x in range(first, int(right), RULER_STEP))


def _overlay(thing, pixel):
    if isinstance(thing, Joint):
        return (line(_polyline([thing.anchor_a, thing.anchor_b]), ORANGE, 2 * pixel)
                + disc(*thing.anchor_a, 5 * pixel, ORANGE)
                + _label(thing.anchor_a[0], thing.anchor_a[1] - 9 * pixel, thing.name, pixel, RED))
    if isinstance(thing, Path):
        return line(_polyline(geometry.sample(thing.curve, SPACING)), PURPLE, 2 * pixel, stroke_dasharray=6 * pixel)
    if isinstance(thing, Part) and thing.body:
        return at(*thing.at, _fixtures(thing, pixel))
    if not isinstance(thing, Sprite):
        return ""
    body = _placed(thing, _fixtures(thing, pixel)) if thing.body else ""
    if not thing.art:
        body += line(polygon(thing.outline()), BLUE, pixel) + _label(thing.x, thing.y, thing.name, pixel, BLUE)
    return body


def _fixtures(thing, pixel):
    properties, body = thing.record()["physic_properties"], ""
    for fixture in properties["fixtures"]:
        style = {"stroke": BLUE if fixture["is_sensor"] else BODY_COLOURS[properties["object_type"]],
                 "stroke_width": pixel}
        if box := fixture.get("box"):
            outline = box_outline(-box["halfWidth"], -box["halfHeight"], 2 * box["halfWidth"], 2 * box["halfHeight"])
            body += at(box["x"], box["y"], path(outline, "none", **style), angle=box["angle"])
        elif values := fixture.get("vertices") or fixture.get("chain"):
            ending = "Z" if "vertices" in fixture else ""
            body += path(_polyline(zip(values[::2], values[1::2])) + ending, "none", **style)
        else:
            circle = fixture.get("circle", fixture)
            body += disc(circle.get("x", 0), circle.get("y", 0), circle["radius"], "none", **style)
    return body
