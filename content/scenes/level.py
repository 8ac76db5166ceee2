"""A scene to drive through."""
from . import geometry, terrain
from .bodies import sensor, static
from .geometry import Corner
from .objects import between
from .scene import Scene

GROUND_Y = 1600
"""Where level ground lies on the screen while the camera follows a vehicle: a good y to start a ground line at."""
DEPTH = 1500
START, GOAL, TEST, VIEW_LEFT, VIEW_RIGHT, VIEW_TOP, VIEW_BOTTOM = range(1, 8)
MARK_SIZE = 100
ZONE_HEIGHT = 1500
HEAP_FOOTING = 30


class Level(Scene):
    """Has three groups: `behind` the vehicle, `road` and `front`. Lay the ground first: the rest is placed on it by x.

    `place` gives the soils, and the colours of the contact sheet. All ground reaches down to `bottom`.
    """

    def __init__(self, name, place, bottom=GROUND_Y + DEPTH):
        super().__init__(name)
        self.place, self.bottom = place, bottom
        self.behind, self.road, self.front = (self.group(layer) for layer in ("behind", "road", "front"))
        self.grounds = []

    def ground(self, controls, *, soil=None, name=None, **options):
        """One stretch of ground through (x, y) points and Corners. Leave a gap before the next to make a pit."""
        stretch = terrain.ground(name or self.fresh_name("ground"), soil or self.place.soil, controls, self.bottom,
                                 **options)
        for other in self.grounds:
            stretch.join(other)
            other.join(stretch)
        self.grounds.append(stretch)
        return self.road.add(stretch)

    def y(self, x):
        """The height of the ground at x."""
        tops = [top for stretch in self.grounds if (top := stretch.top(x)) is not None]
        if not tops:
            raise ValueError(f"{self.id} has no ground at x = {x}")
        return min(tops)

    def above(self, x, lift=0):
        """The point `lift` over the ground at x."""
        return x, self.y(x) - lift

    def along(self, left, right, count, lift=0, arch=0):
        """`count` points over the ground, the middle ones `arch` higher still. For rows of coins."""
        shares = [i / (count - 1) for i in range(count)] if count > 1 else [.5]
        return [self.above(left + (right - left) * t, lift + arch * 4 * t * (1 - t)) for t in shares]

    def stand(self, art, x, *, lift=0, on=None, lean=True, layer=None, **options):
        """A sprite that stands at x on the ground, leaning with its slope, or `on` another sprite."""
        sprite = (layer or self.behind).sprite(art, x, 0, **options)
        half_height = sprite.height / 2 - art.margin * abs(sprite.scale[1])
        if on:
            sprite.y = on.y - on.height / 2 + (on.art.margin * abs(on.scale[1]) if on.art else 0) - half_height - lift
            return sprite
        if lean:
            sprite.angle += between(self.above(x - sprite.width / 4), self.above(x + sprite.width / 4))[2]
        sprite.x, sprite.y = geometry.add(self.above(x), geometry.turned((0, -half_height - lift), sprite.angle))
        return sprite

    def stack(self, art, x, rows, *, gap=2, **options):
        """Rows of sprites centred on x, from the ground up: `rows=(3, 2, 1)` is a pyramid. Returns them all."""
        width, height = (length - 2 * art.margin for length in (art.width, art.height))
        floor, layer = self.y(x), options.pop("layer", self.behind)
        return [layer.sprite(art, x + (i - (count - 1) / 2) * (width + gap), floor - (row + .5) * height, **options)
                for row, count in enumerate(rows) for i in range(count)]

    def heap(self, x, width, height, *, soil=None, layer=None, **options):
        """A mound of loose soil on the ground. Give it `destructible_terrain` to let machines dig it."""
        left, right = x - width / 2, x + width / 2
        slope = [self.above(x + width * share, height * rise) for share, rise in
                 ((-.3, .45), (-.14, .88), (.02, 1), (.17, .82), (.32, .4))]
        base = [Corner(*self.above(right - width * i / 8, -HEAP_FOOTING)) for i in range(9)]
        return (layer or self.behind).lump(soil or self.place.loose, [Corner(*self.above(left)), *slope,
                                                                      Corner(*self.above(right)), *base], **options)

    def start(self, x):
        """Where the vehicle is set down."""
        return self.behind.mark(*self.above(x), name="start", tag=START)

    def test_start(self, x):
        """Where it is set down in test mode."""
        return self.behind.mark(*self.above(x), name="test_start", tag=TEST)

    def goal(self, x):
        """The goal mark, a zone like any other: give it its `on_vehicle` list."""
        return self.zone(x, name="goal", tag=GOAL)

    def zone(self, x, width=MARK_SIZE, height=ZONE_HEIGHT, **options):
        """An invisible sensor standing on the ground, to hang `on_vehicle` or `on_contact` lists on."""
        return self.behind.mark(*self.above(x, height / 2), (width, height), body=sensor(), **options)

    def wall(self, x, height=ZONE_HEIGHT, **options):
        """An invisible wall standing on the ground."""
        return self.behind.mark(*self.above(x, height / 2), (MARK_SIZE, height), body=static(friction=0), **options)

    def view(self, left=None, right=None, top=None, bottom=None):
        """The edges of the overview. Without one, the overview reaches as far as the level's content on that side."""
        first = self.grounds[0].line[0]
        half = MARK_SIZE / 2
        for name, tag, edge, inwards in (("left", VIEW_LEFT, left, half), ("right", VIEW_RIGHT, right, -half),
                                         ("top", VIEW_TOP, top, half), ("bottom", VIEW_BOTTOM, bottom, -half)):
            if edge is not None:
                spot = ((edge + inwards, first[1]) if tag in (VIEW_LEFT, VIEW_RIGHT)
                        else (first[0] + half, edge + inwards))
                self.behind.mark(*spot, (MARK_SIZE, MARK_SIZE), name=f"view_{name}", tag=tag)

    def bake(self, out, sheet=True):
        if not any(getattr(thing, "tag", 0) == START for thing in self.walk()):
            raise ValueError(f"{self.id} has no start")
        super().bake(out, sheet)
