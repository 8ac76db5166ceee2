"""The house style: a base colour, a darker foot, one highlight, and an outline in a darker shade of the base."""
from .colors import INK, SILVER, STEEL, YELLOW, dark, edge_of, light
from .outlines import arc, box_outline, circle_outline, polygon
from .svg import at, clipped, disc, ellipse, line, path, rect, stroke

OUTLINE = 6


def flat(outline, color, edge=OUTLINE):
    """An outlined shape without shading, for small details."""
    return path(outline, color, fill_rule="evenodd", **stroke(edge_of(color), edge))


def solid(outline, color, shine="", foot=16, edge=OUTLINE, inside="", shine_width=10):
    """Any outline in the house style.

    `shine` is the path of the highlight, near the top left; `inside` is a drawing cut to the shape, such as stripes.
    Scenery passes `edge=0`.
    """
    body = path(outline, dark(color, .18), fill_rule="evenodd")
    body += clipped(outline, at(0, -foot, path(outline, color, fill_rule="evenodd")) + inside)
    if shine:
        body += line(shine, light(color, .5), shine_width)
    return body + (line(outline, edge_of(color), edge) if edge else "")


def block(x, y, width, height, color, radius=14, edge=OUTLINE, inside=""):
    """A rounded box in the house style."""
    size = min(width, height)
    shine_width = min(11, size * .13)
    inset = edge / 2 + shine_width * 1.3
    start = x + max(inset, min(radius, size / 2) * .9)
    shine = f"M{start:g} {y + inset:g}H{max(start, x + width * .62):g}"
    return solid(box_outline(x, y, width, height, radius), color, shine, min(20, height * .2), edge, inside,
                 shine_width)


def ball(x, y, radius, color, edge=OUTLINE, inside=""):
    """A disc in the house style."""
    return solid(circle_outline(x, y, radius), color, arc(x, y, radius * .7, 205, 250), radius * .2, edge, inside,
                 radius * .15)


def tube(outline, color, width, edge=OUTLINE):
    """A pipe, hose or rail along a path."""
    return (line(outline, edge_of(color), width + edge * 2) + line(outline, color, width)
            + at(-width * .14, -width * .16, line(outline, light(color, .45), width * .24)))


def bolt(x, y, radius=7, color=SILVER):
    return disc(x, y, radius, color, **stroke(edge_of(color), radius * .4))


def pin(x, y, radius=24):
    """The steel pin of a joint."""
    return flat(circle_outline(x, y, radius), STEEL, radius / 4) + disc(x, y, radius * .42, SILVER)


def hazard_stripes(x, y, width, height, pitch=56, colors=(YELLOW, INK)):
    """A box of slanted warning stripes, seamless from left to right when `pitch` divides the width."""
    stripe = polygon([(0, height), (height, 0), (height + pitch / 2, 0), (pitch / 2, height)])
    stripes = "".join(at(x + i * pitch, y, path(stripe, colors[1]))
                      for i in range(-int(height // pitch) - 2, int(width // pitch) + 1))
    return rect(x, y, width, height, colors[0]) + clipped(box_outline(x, y, width, height), stripes)


def shadow(x, y, radius):
    """The soft patch under something that stands on the ground."""
    return ellipse(x, y, radius, radius * .16, INK, opacity=.18)
