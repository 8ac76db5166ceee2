"""The looks that machines share: limbs, turrets, rams, hoses and ropes. A `spine` is a list of (x, y, radius)."""
import math

import kit
from kit import (INK, SILVER, STEEL, Picture, ball, block, bolt, dark, disc, edge_of, hazard_stripes, light,
                 line, rect, solid, tube)
from scenes import between, geometry, polygon

from .look import Look

IRON = "#525a75"
HOSE = "#463e63"
CHROME = "#e6ecf7"
ROPE_WIDTH = 14
TURRET_PIN = (0, -110)
TURRET_RAM_FOOT = (112, -48)


def along(start, angle, distance, aside=0):
    """The point `distance` from `start` in the direction `angle`, and `aside` to the right of that line."""
    return geometry.add(start, geometry.turned((distance, aside), angle))


def curve(points):
    """Open path data through the first and last point, bending round the others."""
    (x, y), *middle, last = points
    data = f"M{x:.1f} {y:.1f}"
    for corner, after in zip(middle, points[2:]):
        end = after if after is last else geometry.times(geometry.add(corner, after), .5)
        data += f"Q{corner[0]:.1f} {corner[1]:.1f} {end[0]:.1f} {end[1]:.1f}"
    return data + f"L{last[0]:.1f} {last[1]:.1f}"


def _headings(spine):
    legs = [between(a[:2], b[:2])[2] for a, b in zip(spine, spine[1:])]
    return [legs[0], *((a + b) / 2 for a, b in zip(legs, legs[1:])), legs[-1]]


def _side(spine, share):
    """The points beside a spine: -1 is on its left edge, which is the top of a limb that runs to the right."""
    return [along(knot[:2], heading, 0, knot[2] * share) for knot, heading in zip(spine, _headings(spine))]


def _limb_corners(spine, cap_steps):
    def cap(knot, heading):
        return [(*along(knot[:2], heading - 90 + 180 * i / cap_steps, knot[2]), knot[2]) for i in range(cap_steps + 1)]

    headings = _headings(spine)
    top, under = ([(*point, 110) for point in _side(spine, share)[1:-1]] for share in (-1, 1))
    return cap(spine[0], headings[0] + 180) + top + cap(spine[-1], headings[-1]) + under[::-1]


def limb_shape(spine):
    return polygon([corner[:2] for corner in _limb_corners(spine, 2)])


def _soft_line(points):
    """Straight, but rounded at its bends as a limb is."""
    data = "M{:.1f} {:.1f}".format(*points[0])
    for before, corner, after in zip(points, points[1:], points[2:]):
        ends = [along(corner, between(corner, other)[2], min(100, math.dist(corner, other) / 2))
                for other in (before, after)]
        data += "L{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*ends[0], *corner, *ends[1])
    return data + "L{:.1f} {:.1f}".format(*points[-1])


def _shortened(points, by):
    first, last = (along(end, between(end, inner)[2], min(by, math.dist(end, inner) * .6))
                   for end, inner in ((points[0], points[1]), (points[-1], points[-2])))
    return [first, *points[1:-1], last]


def limb(spine, stripes=True):
    """A painted steel arm with a sunken panel, and warning stripes near its far end."""
    corners = _limb_corners(spine, 6)
    heading = _headings(spine)[-1]
    band = kit.at(*spine[-1][:2], hazard_stripes(-128, -70, 70, 140, 46), angle=heading) if stripes else ""
    panel = _soft_line(_shortened(_side(spine, .12), 150))
    panel_width = min(knot[2] for knot in spine) * .55

    def drawing(paint):
        inside = line(panel, dark(paint, .16), panel_width) + band
        return solid(kit.polygon(corners), paint, _soft_line(_shortened(_side(spine, -.6), 140)), 14, inside=inside)

    return Look(drawing, corners)


def hose_along(spine, lift=10):
    """Two hoses clipped to the back of a limb."""
    back = zip(_side(spine, -1), _headings(spine))
    points = _shortened([along(point, heading, 0, -lift) for point, heading in back], 70)
    clips = "".join(kit.at(*along(a, between(a, b)[2], math.dist(a, b) * .4), block(-8, -13, 16, 30, SILVER, 4, 4),
                           angle=between(a, b)[2]) for a, b in zip(points, points[1:]))
    return Look(tube(_soft_line(points), HOSE, 9, 3) + clips, [(x + dx, y - 14) for x, y in points for dx in (-14, 14)])


def hose(*points):
    """A loose hose, bent round the points between its ends."""
    return Look(tube(curve(points), HOSE, 10, 3), [(x + d, y + d) for x, y in points for d in (-6, 6)])


def pin(point, radius=27):
    cap = disc(*point, radius * .45, SILVER, **kit.stroke(edge_of(STEEL), 3))
    return Look.round(ball(*point, radius, STEEL, 5) + cap, point, radius)


def plate(corners, color=None, radius=18, shine=""):
    """A flat piece of steel, painted unless it has a colour."""
    def drawing(paint):
        return solid(kit.polygon(corners, radius), color or paint, shine, 12)

    return Look(drawing(None) if color else drawing, corners)


def lug(point, root, radius=26):
    """The painted ear on a limb, rooted at a point inside it, that a ram's end is pinned to."""
    corners = _limb_corners([(*root, radius * 2), (*point, radius)], 6)
    return Look(lambda paint: solid(kit.polygon(corners), dark(paint, .1), foot=0), corners)


def casing(x, y, width, height, color=None, radius=14, inside=""):
    """A rounded box, painted unless it has a colour."""
    def drawing(paint):
        return block(x, y, width, height, color or paint, radius, inside=inside)

    return Look.boxed(drawing(None) if color else drawing, x, y, width, height)


def turret():
    """The usual base, with its limb's pin at TURRET_PIN: a slewing ring whose foot tucks in behind the deck."""
    cheek = [(-108, -20), (-84, -150, 50), (44, -172, 60), (104, -84), (146, -74), (146, -20)]
    teeth = "".join(rect(x, -22, 9, 30, edge_of(IRON), 3) for x in range(-108, 150, 26))
    bolts = "".join(bolt(x, -48) for x in (-72, -36, 0, 36))
    return (casing(-84, 0, 200, 60, IRON) + plate(cheek, shine="M-78 -84L-68 -122Q-62 -138 -44 -142")
            + Look(bolts, cheek) + casing(-124, -28, 286, 38, STEEL, 12, teeth) + pin(TURRET_PIN, 32))


TURRET_SHAPE = polygon([(-110, 0), (-84, -150), (44, -170), (146, -70), (146, 0)])


def ram_barrel(length, width):
    """Its eye on the origin, pointing right."""
    half = width / 2
    drawing = (block(0, -half, length, width, IRON, 10, 5) + block(length - 22, -half - 4, 24, width + 8, STEEL, 6, 5)
               + ball(0, 0, half + 3, IRON, 5) + bolt(0, 0, half * .42))
    return Look.boxed(drawing, -half - 3, -half - 4, length + half + 5, width + 8)


def ram_rod(length, width):
    """Its eye on the origin, reaching back to the left."""
    half = width / 2
    eye = ball(0, 0, half, IRON, 5) + bolt(0, 0, half * .42)
    drawing = tube(f"M{-length + 14:.1f} 0H0", CHROME, width * .42, 4) + eye
    return Look.boxed(drawing, -length, -half, length + half, width)


def sheave(point, radius=46):
    """The wheel that a rope runs over."""
    holes = kit.at(*point, kit.around(5, disc(0, -radius * .56, radius * .14, edge_of(SILVER))))
    return Look.round(ball(*point, radius, SILVER, inside=holes), point, radius) + pin(point, radius * .3)


def lattice(start, end, depth):
    """A painted truss that tapers to its two pins."""
    _, length, angle = between(start, end)
    taper, half = depth * 1.1, depth / 2
    bays = max(2, round((length - 2 * taper) / depth * 1.1))
    zigzag = "M" + "L".join(f"{taper + (length - 2 * taper) * i / bays:.1f} {half * (-1) ** i}"
                            for i in range(bays + 1))
    frame = kit.polygon([(0, 0), (taper, -half), (length - taper, -half), (length, 0),
                         (length - taper, half), (taper, half)])
    shoes = [[(x - 24 * way, -20), (x + taper * way, -half - 9), (x + taper * way, half + 9), (x - 24 * way, 20)]
             for x, way in ((0, 1), (length, -1))]

    def drawing(paint):
        return (line(zigzag, edge_of(paint), 21) + line(zigzag, dark(paint, .1), 11) + tube(frame, paint, 17, 5)
                + "".join(solid(kit.polygon(shoe, 12), paint, foot=12) for shoe in shoes))

    return Look.boxed(drawing, -26, -half - 12, length + 52, depth + 24).placed(start, angle)


def upright_rope(length):
    """Stretched as it is wound, so it has no pattern along it."""
    return Picture(ROPE_WIDTH, length, rect(0, 0, ROPE_WIDTH, length, INK) + rect(3, 0, 4, length, light(STEEL, .2)))


def lying_rope(length):
    twists = max(1, round(length / 22))
    strands = "".join(line(f"M{length * (i + .2) / twists:.1f} 10l8 -7", light(STEEL, .25), 3) for i in range(twists))
    return Picture(length, ROPE_WIDTH, rect(0, 1, length, ROPE_WIDTH - 2, INK) + strands)
