"""Objects that hold others. Whatever is added later is drawn in front, and all share the scene's coordinates."""
import math

from . import geometry, terrain
from .bodies import box
from .joints import Joinery
from .objects import Sprite, Thing, between

PATH_SPACING = 16
SPIN_RADIUS = .5


class Group(Thing, Joinery):
    """A plain group. Each method adds one object and returns it; objects that are given no name get a unique one."""

    def __init__(self, scene, name, *, at=(0, 0), hidden=False, alpha=1):
        super().__init__(name)
        self.scene, self.at, self.hidden, self.alpha = scene, at, hidden, alpha
        self.children = []

    def add(self, thing):
        self.children.append(thing)
        return thing

    def sprite(self, art, x, y, *, name=None, **options):
        """See `Sprite` for the options."""
        return self.add(Sprite(name or self.scene.fresh_name(art.name), art, x, y, **options))

    def drawing(self, name, picture, **options):
        """A picture of the scene's own, drawn in the scene's coordinates and placed just where it is drawn."""
        return self.sprite(self.scene.art(name, picture), picture.left + picture.width / 2,
                           picture.top + picture.height / 2, name=name, **options)

    def beam(self, art, a, b, **options):
        """A sprite stretched to reach from point a to point b."""
        centre, length, angle = between(a, b)
        return self.sprite(art, *centre, size=(round(length + 2 * art.margin, 2), art.height), angle=angle, **options)

    def mark(self, x, y, size=(100, 100), *, name=None, **options):
        """An invisible box: a place for actions to name, a carrier of lists or, with a body, a trigger or a wall."""
        return self.add(Sprite(name or self.scene.fresh_name("mark"), None, x, y, size=size, **options))

    def group(self, name=None, **options):
        return self.add(Group(self.scene, name or self.scene.fresh_name("group"), **options))

    def backmost(self):
        """A new group behind all that this one holds so far."""
        self.children.insert(0, Group(self.scene, self.scene.fresh_name("group")))
        return self.children[0]

    def unit(self, at, name=None):
        """A group that actions can name and that moves, turns and scales as one about `at`."""
        return self.group(name, at=at).on_load("sprite_insert")

    def insert(self, name, at=(0, 0), action="level_insert"):
        """A group whose content is built only when `action`, a `level_insert` or `level_insert_game`, runs."""
        return self.group(name, at=at).on_load(action)

    def part(self, name, at, body, **options):
        """A group that is one body with its origin at `at`. What is in it only draws, and cannot be named."""
        return self.add(Part(self.scene, name or self.scene.fresh_name("part"), at, body, **options))

    def path(self, controls, seconds, *, name=None, **options):
        """A line along which the sprites and units added to it travel. See `Path` for the options."""
        return self.add(Path(self.scene, name or self.scene.fresh_name("path"), controls, seconds, **options))

    def spinner(self, art, x, y, seconds, **options):
        """A sprite that turns for ever without any action, by facing along a circle too small to see."""
        ring = [(x + SPIN_RADIUS * math.cos(i * math.tau / 8), y + SPIN_RADIUS * math.sin(i * math.tau / 8))
                for i in range(8)]
        path = self.path(ring, seconds, repeat="loop", turn=True, relative=True, spacing=SPIN_RADIUS / 20)
        return path.sprite(art, x, y, **options)

    def lump(self, soil, controls, *, name=None, **options):
        """See `terrain.lump`."""
        return self.add(terrain.lump(name or self.scene.fresh_name("lump"), soil, controls, **options))

    def track(self, soil, controls, *, name=None, **options):
        """See `terrain.track`."""
        return self.add(terrain.track(name or self.scene.fresh_name("track"), soil, controls, **options))

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def outline(self):
        """The corners of all that the group holds."""
        return [point for child in self.children if hasattr(child, "outline") for point in child.outline()]

    def record(self):
        return {**super().record(), "type": "group", "x": round(self.at[0], 2), "y": round(self.at[1], 2),
                "visible": not self.hidden, "alpha": self.alpha,
                "children": [child.record() for child in self.children]}


class Part(Group):
    """A group that is one body; without shapes of its own the body takes the box round the group's content."""

    def __init__(self, scene, name, at, body, **options):
        super().__init__(scene, name, at=at, **options)
        self.body = body

    def record(self):
        record = {**super().record(), "type": "physic_group", "xScale": 1, "yScale": 1}
        if self.body:
            record["physic_properties"] = self.body.record(None if self.body.shapes else self._box(), origin=self.at)
        return record

    def _box(self):
        left, top, right, bottom = geometry.bounds(self.outline())
        return box((left + right) / 2, (top + bottom) / 2, right - left, bottom - top)


class Path(Group):
    """Moves its children along a line, one pass in `seconds`.

    `repeat` is None (once), "again" (jump back), "back" (to and fro) or "loop" (the line is closed). `flip` mirrors the
    children at each end. `turn` turns them along the line: draw them pointing up. `relative` keeps their distance from
    the line's start. Unless `start` is set they wait for a `path` action.
    """

    def __init__(self, scene, name, controls, seconds, *, repeat="back", flip=False, turn=False, relative=False,
                 start=True, spacing=PATH_SPACING):
        super().__init__(scene, name)
        if repeat not in (None, "again", "back", "loop"):
            raise ValueError(f"{name} cannot repeat '{repeat}'")
        self.curve = geometry.free_curve(controls, closed=repeat == "loop")
        self.motion = {"time": seconds, "spacing": spacing, "lookahead": 2 * spacing, "cubicInterp": True,
                       "startAtLaunch": start, "relativeMove": relative, "cyclicMotion": repeat is not None,
                       "restartAtOtherEnd": repeat == "back", "flipX": flip, "rotate": turn}

    def record(self):
        return {**super().record(), "type": "path", "curve": [geometry.flat(point, 4) for point in self.curve],
                **self.motion}
