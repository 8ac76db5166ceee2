"""Outlines: SVG path data, to be painted by `svg` and `style`. Angles are degrees, clockwise from the right."""
import math

from .svg import number


def _point(x, y):
    return f"{number(x)} {number(y)}"


def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def polygon(points, radius=0):
    """A closed outline with rounded corners. A point may carry a radius of its own: (x, y, radius)."""
    def towards(corner, other, reach):
        share = min(.5, reach / (math.dist(corner[:2], other[:2]) or 1))
        return _point(corner[0] + (other[0] - corner[0]) * share, corner[1] + (other[1] - corner[1]) * share)

    corners = []
    for i, corner in enumerate(points):
        reach = corner[2] if len(corner) > 2 else radius
        before, after = points[i - 1], points[(i + 1) % len(points)]
        corners.append(f"{towards(corner, before, reach)}Q{_point(*corner[:2])} {towards(corner, after, reach)}"
                       if reach else _point(*corner[:2]))
    return "M" + "L".join(corners) + "Z"


def box_outline(x, y, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    turn = f"A{_point(radius, radius)} 0 0 1 "
    right, bottom = x + width, y + height
    return (f"M{_point(x + radius, y)}H{number(right - radius)}{turn}{_point(right, y + radius)}"
            f"V{number(bottom - radius)}{turn}{_point(right - radius, bottom)}"
            f"H{number(x + radius)}{turn}{_point(x, bottom - radius)}"
            f"V{number(y + radius)}{turn}{_point(x + radius, y)}Z")


def ellipse_outline(x, y, radius_x, radius_y):
    half = f"A{_point(radius_x, radius_y)} 0 1 1 "
    return f"M{_point(x - radius_x, y)}{half}{_point(x + radius_x, y)}{half}{_point(x - radius_x, y)}Z"


def circle_outline(x, y, radius):
    return ellipse_outline(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """An open arc, clockwise from `start` to `end`."""
    return (f"M{_point(*polar(radius, start, x, y))}A{_point(radius, radius)} 0 {int(end - start > 180)} 1 "
            f"{_point(*polar(radius, end, x, y))}")


def star_outline(x, y, radius, inner=.5, points=5, rounding=0):
    return polygon([polar(radius * (inner if i % 2 else 1), i * 180 / points - 90, x, y) for i in range(points * 2)],
                   rounding)


def gear_outline(x, y, radius, depth, teeth, rounding=3):
    tooth = ((-.3, radius - depth), (-.18, radius), (.18, radius), (.3, radius - depth))
    return polygon([polar(reach, (i + offset) * 360 / teeth - 90, x, y)
                    for i in range(teeth) for offset, reach in tooth], rounding)
