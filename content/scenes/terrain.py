"""Terrains: ground under a line, free-form lumps and bare tracks, all with finished meshes."""
import math
from dataclasses import dataclass

from . import geometry
from .bodies import static
from .objects import Thing, colour_text

SPACING = 48
GROUND_BODY = static(friction=1, bounce=0)


@dataclass(frozen=True)
class Soil:
    """How a terrain looks: the pictures that fill it, run along its top and edge the rest. Each may be None."""
    fill: object = None
    road: object = None
    surface: float = 0  # from the top of the road's picture down to where wheels run
    edge: object = None


class Terrain(Thing):
    """A filled outline and the bands on it, in the scene's coordinates. Made by `ground`, `lump` or `track`."""

    def __init__(self, name, soil, curve, *, closed, body, fixture_type, hidden=False, tint="#ffffff"):
        super().__init__(name)
        self.soil, self.curve, self.closed, self.body, self.fixture_type = soil, curve, closed, body, fixture_type
        self.hidden, self.tint = hidden, tint
        self.line = geometry.sample(curve, SPACING)[:-1 if closed else None]
        self.rings, self.triangles = [], []
        self.bands = []  # (mesh, art)
        self.sides = {}  # of ground: the band down each side, by its top
        self.at = (0, 0)

    def outline(self):
        return self.rings[0] if self.rings else self.line

    def pictures(self):
        used = [self.soil.fill if self.rings else None] + [art for _, art in self.bands]
        return [art for art in used if art]

    def top(self, x):
        """The y of the highest point above x, or None beside the terrain."""
        line = self.line + self.line[:1] if self.closed else self.line
        heights = [a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]) for a, b in zip(line, line[1:])
                   if a[0] != b[0] and min(a[0], b[0]) <= x <= max(a[0], b[0])]
        return min(heights, default=None)

    def add_edge(self, points, closed):
        if edge := self.soil.edge:
            self.bands.append((geometry.band(points, edge.height / 2, edge.height / 2, edge.width, closed), edge))

    def join(self, other):
        """Takes the edge off each side that the other ground carries on from."""
        for top in [top for top in self.sides if any(math.dist(top, other.line[end]) < 1 for end in (0, -1))]:
            self.bands.remove(self.sides.pop(top))

    def add_road(self, lay, **options):
        if road := self.soil.road:
            mesh = lay(self.line, self.soil.surface, road.height - self.soil.surface, road.width, **options)
            self.bands.append((mesh, road))

    def record(self):
        record = {**super().record(), "x": 0, "y": 0, "xScale": 1, "yScale": 1, "rotation": 0, "spacing": SPACING,
                  "is_closed": self.closed, "curve": [geometry.flat(point) for point in self.curve],
                  "edge_points": geometry.flat(self._edge_points()), "visible": not self.hidden}
        if self.rings:
            record["ground"] = self._ground_record()
        if self.bands:
            height = (self.soil.road or self.soil.edge).height
            record["track"] = {"track_height": height, "color": colour_text(self.tint), "mesh": [
                {"mesh": _mesh(*mesh), **_texture("texture", art)} for mesh, art in self.bands]}
        if self.body:
            record["physic_properties"] = {**self.body.record(), "fixture_type": self.fixture_type}
        return record

    def _edge_points(self):
        """Ground also stops what drives into its sides."""
        if self.closed or not self.rings:
            return self.line
        return [self.rings[0][-1], *self.line, self.rings[0][len(self.line)]]

    def _ground_record(self):
        fill, vertices = self.soil.fill, [point for ring in self.rings for point in ring]
        width, height = (fill.width, fill.height) if fill else (1, 1)
        ring_ends = [sum(map(len, self.rings[:i + 1])) for i in range(len(self.rings))]
        mesh = _mesh(vertices, self.triangles, [(x / width, y / height) for x, y in vertices])
        return {"mesh": mesh + [ring_ends], "color": colour_text(self.tint), **_texture("res_path", fill)}


def _mesh(vertices, triangles, uvs):
    return [geometry.flat(vertices), [index + 1 for triangle in triangles for index in triangle], geometry.flat(uvs, 5)]


def _texture(key, art):
    return {key: art.res_path, "wh": [art.width, art.height]} if art else {}


def ground(name, soil, controls, bottom, *, body=GROUND_BODY, solid=False, **options):
    """Earth from a line that runs left to right down to `bottom`. Only `solid` ground can be dug anywhere."""
    terrain = Terrain(name, soil, geometry.profile_curve(controls), closed=False, body=body,
                      fixture_type="polygon" if solid else "edge", **options)
    line, count = terrain.line, len(terrain.line)
    if bottom <= max(y for _, y in line):
        raise ValueError(f"{name} dips below its own bottom, {bottom}")
    # Upright columns: long thin fans would be slow to draw and poor to collide with.
    terrain.rings = [line + [(x, bottom) for x, _ in reversed(line)]]
    under = 2 * count - 1
    terrain.triangles = [corners for i in range(count - 1)
                         for corners in ((i, i + 1, under - i), (i + 1, under - i - 1, under - i))]
    for x, y in (line[0], line[-1]):
        terrain.add_edge([(x, y), (x, bottom)], closed=False)
    terrain.sides = dict(zip((line[0], line[-1]), terrain.bands))
    if solid:  # what is dug is edged like this
        terrain.add_edge([(line[0][0], bottom), (line[-1][0], bottom)], closed=False)
    terrain.add_road(geometry.hanging_band)
    return terrain


def lump(name, soil, controls, *, holes=(), body=GROUND_BODY, **options):
    """A closed shape of any form, with holes if need be: a heap to dig, a rock, an arch, the outline of a tool."""
    terrain = Terrain(name, soil, geometry.free_curve(geometry.clockwise(controls), closed=True), closed=True,
                      body=body, fixture_type="polygon", **options)
    cavities = [geometry.sample(geometry.free_curve(hole, closed=True), SPACING)[:-1] for hole in holes]
    terrain.rings = [terrain.line, *cavities]
    terrain.triangles = geometry.triangulate(terrain.line, cavities)
    for ring in terrain.rings:
        terrain.add_edge(ring, closed=True)
    terrain.add_road(geometry.band, closed=True)
    return terrain


def track(name, soil, controls, *, closed=False, body=GROUND_BODY, **options):
    """The soil's road alone, along a line that may run any way: a bridge, a ramp, a loop, a water surface."""
    terrain = Terrain(name, soil, geometry.free_curve(controls, closed), closed=closed, body=body, fixture_type="edge",
                      **options)
    terrain.add_road(geometry.band, closed=closed)
    return terrain
