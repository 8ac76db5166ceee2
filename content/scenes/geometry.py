"""Lines, outlines and meshes. Points are (x, y) pairs in content units, with y pointing down."""
import math
from typing import NamedTuple

MITRE_LIMIT = 2.0


class Corner(NamedTuple):
    """A control point at which a line turns sharply; plain (x, y) pairs are passed smoothly."""
    x: float
    y: float


def add(a, b):
    return a[0] + b[0], a[1] + b[1]


def sub(a, b):
    return a[0] - b[0], a[1] - b[1]


def times(a, factor):
    return a[0] * factor, a[1] * factor


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def unit(a):
    length = math.hypot(*a)
    return times(a, 1 / length) if length else (0, 0)


def turned(a, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return a[0] * cos - a[1] * sin, a[0] * sin + a[1] * cos


def flat(points, digits=2):
    """x1, y1, x2, y2, ... as exports store points."""
    return [round(value, digits) for point in points for value in point]


def bounds(points):
    """(left, top, right, bottom)."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def area(ring):
    """Positive when the ring runs clockwise on screen."""
    return sum(cross(a, b) for a, b in zip(ring, ring[1:] + ring[:1])) / 2


def clockwise(ring):
    return list(ring) if area(list(ring)) > 0 else list(ring)[::-1]


def _steady_slope(before, after):
    """The slope between two others that never overshoots, so that level stretches stay level."""
    return 2 * before * after / (before + after) if before * after > 0 else 0


def profile_curve(controls):
    """The bezier points (position, in, out) of a ground line through controls that run from left to right."""
    if any(b[0] <= a[0] for a, b in zip(controls, controls[1:])):
        raise ValueError(f"a ground line must run from left to right: {controls}")
    steps = [sub(b, a) for a, b in zip(controls, controls[1:])]
    curve = []
    for i, point in enumerate(controls):
        before, after = steps[max(i - 1, 0)], steps[min(i, len(steps) - 1)]
        if not isinstance(point, Corner):
            slope = _steady_slope(before[1] / before[0], after[1] / after[0])
            before, after = (before[0], before[0] * slope), (after[0], after[0] * slope)
        curve.append((tuple(point), times(before, -1 / 3), times(after, 1 / 3)))
    return curve


def free_curve(controls, closed=False):
    """The bezier points of a line that may run any way. A closed one ends on its first point again."""
    count, curve = len(controls), []
    for i, point in enumerate(controls):
        before = sub(point, controls[i - 1]) if closed or i > 0 else (0, 0)
        after = sub(controls[(i + 1) % count], point) if closed or i < count - 1 else (0, 0)
        if not isinstance(point, Corner):
            tangent = unit(add(unit(before), unit(after)))
            before, after = times(tangent, math.hypot(*before)), times(tangent, math.hypot(*after))
        curve.append((tuple(point), times(before, -1 / 3), times(after, 1 / 3)))
    return curve + curve[:1] if closed else curve


def sample(curve, spacing):
    """Points about `spacing` apart along a curve; a straight segment gives its ends alone."""
    points = [curve[0][0]]
    for (start, _, out), (end, into, _) in zip(curve, curve[1:]):
        controls, chord = (start, add(start, out), add(end, into), end), unit(sub(end, start))
        is_straight = abs(cross(chord, out)) + abs(cross(chord, into)) < .01
        steps = 1 if is_straight else math.ceil(math.dist(start, end) / spacing)
        for step in range(1, steps + 1):
            t = step / steps
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            points.append(tuple(sum(w * p[axis] for w, p in zip(weights, controls)) for axis in (0, 1)))
    return points


def band(points, above, below, repeat, closed=False):
    """A strip from `above` over a line to `below` under it, as (vertices, triangles, uvs), mitred at the joins."""
    points = list(points) + list(points[:1]) if closed else list(points)
    directions = [unit(sub(b, a)) for a, b in zip(points, points[1:])]
    first, last = (directions[-1], directions[0]) if closed else (directions[0], directions[-1])
    vertices, uvs, distance = [], [], 0
    for i, (point, before, after) in enumerate(zip(points, [first] + directions, directions + [last])):
        distance += math.dist(point, points[i - 1]) if i else 0
        tangent = unit(add(before, after))
        stretch = 1 / max(tangent[0] * before[0] + tangent[1] * before[1], 1 / MITRE_LIMIT)
        down = times((-tangent[1], tangent[0]), stretch)
        vertices += [add(point, times(down, below)), sub(point, times(down, above))]
        uvs += [(distance / repeat, 1), (distance / repeat, 0)]
    return vertices, _strip_triangles(len(points)), uvs


def hanging_band(points, above, below, repeat):
    """Like `band` for a line that runs from left to right, but sheared, so that it never folds and ends upright."""
    vertices = [(x, y + offset) for x, y in points for offset in (below, -above)]
    return vertices, _strip_triangles(len(points)), [(x / repeat, v) for x, _ in points for v in (1, 0)]


def _strip_triangles(pairs):
    return [corner for i in range(0, 2 * pairs - 2, 2) for corner in ((i, i + 2, i + 1), (i + 1, i + 2, i + 3))]


def triangulate(outline, holes=()):
    """Clockwise triangles, as indices into the outline's points followed by the holes'. Fat ears are cut first."""
    points = list(outline) + [point for hole in holes for point in hole]
    ring = list(range(len(outline)))[::1 if area(list(outline)) > 0 else -1]
    start = len(outline)
    for hole in holes:
        ring = _bridge(points, ring, list(range(start, start + len(hole)))[::-1 if area(list(hole)) > 0 else 1], holes)
        start += len(hole)

    triangles = []
    while len(ring) > 2:
        corners = [(ring[i - 1], ring[i], ring[(i + 1) % len(ring)]) for i in range(len(ring))]
        by_shape = sorted(range(len(ring)), key=lambda i: -_fatness(*(points[k] for k in corners[i])))
        ear = next((i for i in by_shape if _is_ear(points, ring, corners[i])), None)
        if ear is None:
            if abs(area([points[k] for k in ring])) < 1:
                break
            raise ValueError(f"the outline that starts at {outline[0]} crosses itself")
        triangles.append(corners[ear])
        del ring[ear]
    return triangles


def _fatness(a, b, c):
    return cross(sub(b, a), sub(c, b)) / (math.dist(a, b) ** 2 + math.dist(b, c) ** 2 + math.dist(c, a) ** 2 or 1)


def _is_ear(points, ring, corners):
    a, b, c = (points[k] for k in corners)
    if cross(sub(b, a), sub(c, b)) <= 1e-9:
        return False
    others = (points[k] for k in ring if k not in corners)
    return not any(all(cross(sub(q, p), sub(o, p)) >= -1e-9 for p, q in ((a, b), (b, c), (c, a))) for o in others)


def _crosses(a, b, c, d):
    return (cross(sub(b, a), sub(c, a)) * cross(sub(b, a), sub(d, a)) < 0
            and cross(sub(d, c), sub(a, c)) * cross(sub(d, c), sub(b, c)) < 0)


def _bridge(points, ring, hole, holes):
    """Joins a hole to the ring by the shortest cut that crosses nothing."""
    loops = [[points[k] for k in ring]] + [list(other) for other in holes]
    edges = [edge for loop in loops for edge in zip(loop, loop[1:] + loop[:1])]
    cuts = sorted((math.dist(points[r], points[h]), i, j)
                  for i, r in enumerate(ring) if ring.count(r) == 1 for j, h in enumerate(hole))
    _, i, j = next(cut for cut in cuts
                   if not any(_crosses(points[ring[cut[1]]], points[hole[cut[2]]], *edge) for edge in edges))
    return ring[:i + 1] + hole[j:] + hole[:j + 1] + ring[i:]
