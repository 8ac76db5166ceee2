"""SVG elements as strings. Extra keyword arguments become attributes: `opacity=.5`, `stroke_dasharray="4 8"`."""
import hashlib

ROUND = {"stroke_linejoin": "round", "stroke_linecap": "round"}
EVERYWHERE = {"x": -8192, "y": -8192, "width": 16384, "height": 16384}


def number(value):
    return f"{round(value, 3) + 0:g}"


def element(tag, body="", **attributes):
    text = "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def definition(tag, body, **attributes):
    """A definition and the reference to it. Its id comes from its contents, so drawings can be joined freely."""
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    return element(tag, body, id=name, **attributes), f"url(#{name})"


def stroke(color, width):
    """Attributes for a rounded stroke: `rect(..., **stroke(INK, 6))`."""
    return {"stroke": color, "stroke_width": width, **ROUND}


def rect(x, y, width, height, fill, radius=0, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=min(radius, width / 2, height / 2), fill=fill,
                   **more)


def disc(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, radius_x, radius_y, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def path(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(outline, color, width, **more):
    """A path drawn as a line with round ends."""
    return path(outline, "none", **{**stroke(color, width), **more})


def group(body, **more):
    return element("g", body, **more)


def at(x, y, body, scale=1, angle=0):
    """Scales, turns (degrees, clockwise) and then moves a drawing. `scale` may be a pair."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(body, transform=f"translate({number(x)} {number(y)}) rotate({number(angle)}) "
                                 f"scale({scale_x:g} {scale_y:g})")


def mirrored(body, x=0):
    """A drawing flipped about the upright line through `x`."""
    return at(2 * x, 0, body, (-1, 1))


def around(count, body, start=0):
    """Copies of a drawing turned evenly round the origin."""
    return "".join(at(0, 0, body, angle=start + 360 * i / count) for i in range(count))


def faded(opacity, body):
    return group(body, opacity=opacity)


def clipped(outline, body):
    """The part of a drawing inside an outline."""
    defined, reference = definition("clipPath", element("path", d=outline, clip_rule="evenodd"))
    return defined + group(body, clip_path=reference)


def cut(body, holes):
    """A drawing without the places that `holes`, a drawing in black, covers."""
    defined, reference = definition("mask", element("rect", fill="#fff", **EVERYWHERE) + holes,
                                        maskUnits="userSpaceOnUse", **EVERYWHERE)
    return defined + group(body, mask=reference)


def _stops(colors):
    pairs = [color if isinstance(color, tuple) else (color, 1) for color in colors]
    return "".join(element("stop", offset=i / (len(pairs) - 1), stop_color=color, stop_opacity=opacity)
                   for i, (color, opacity) in enumerate(pairs))


def gradient(outline, *colors, across=False):
    """An outline filled from top to bottom (or left to right) with colours, or pairs of colour and opacity."""
    defined, reference = definition("linearGradient", _stops(colors), x2=int(across), y2=int(not across))
    return defined + path(outline, reference)


def radial_gradient(outline, *colors):
    """An outline filled from its middle outwards with colours, or pairs of colour and opacity."""
    defined, reference = definition("radialGradient", _stops(colors))
    return defined + path(outline, reference)
