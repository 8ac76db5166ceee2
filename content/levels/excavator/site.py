"""The template of a digging level, and the small parts that its digs are put together from."""
import math
import random
from dataclasses import replace

from kit import INK, WHITE, Picture, clipped, dark, ellipse, line, path, polygon, rect
from props import PLANK, digs
from props.festive import PARTY_COLOURS
from scenes import GROUND_Y, Corner, do, static
from scenes.geometry import bounds

from ..set_pieces import burst
from ..template import WALL_HEIGHT, GameLevel

ZOOM = .38
CAMERA_SHIFT = {"x": 150, "y": 280}  # the machine's own framing is made for deeper holes than these
LONGEST_DELAY = 9000  # within what one action may have
HOLLOW_SHADE = .42  # of the dug soil's colour, in the back of a hollow
HOLLOW_ROUNDING = 110  # of a hollow's lower corners
HOLLOW_LIP, HOLLOW_FOOT = 44, 40  # the heights of the shadow under a hollow's edge, and of its darker foot
ROUNDING_STEPS = 5
HULL = 1
"""The collision category of a vehicle without its bucket."""


def _each(actions):
    for action in actions:
        yield from _each(action) if isinstance(action, (list, tuple)) else [action]


def later(delay, *actions):
    """The actions, so many milliseconds later than they would have run."""
    return [replace(action, properties={**action.properties, "delay": action.properties.get("delay", 0) + delay})
            for action in _each(actions)]


def show(*things):
    return [do.prop(target=thing, visible=True) for thing in things]


def hide(*things):
    return [do.prop(target=thing, visible=False) for thing in things]


def cheer(*friends):
    return [do.spine(target=friend, play="cheer") for friend in friends]


def _rounded(before, corner, after, rounding):
    """Corners that round off the corner between the lines from `before` and to `after`."""
    ends = [tuple(c + (o - c) * rounding / math.dist(corner, other) for c, o in zip(corner, other))
            for other in (before, after)]
    return [Corner(*[(1 - t) ** 2 * a + 2 * t * (1 - t) * c + t * t * b for a, c, b in zip(ends[0], corner, ends[1])])
            for t in (step / ROUNDING_STEPS for step in range(ROUNDING_STEPS + 1))]


class Event:
    """Something that happens once, whichever of its causes comes first. `happen` is the action that causes it."""

    def __init__(self, level, name):
        self.level, self.mark = level, level.behind.mark(0, GROUND_Y, name=level.fresh_name(name))
        self.happen = do.counter(id=self.mark, delta=1)

    def then(self, *actions, delay=0):
        self.mark.on_count(1, later(delay, *actions) if delay else actions)
        return self

    def at_the_latest(self, delay):
        """Actions that cause it after a while. Should another cause fall in the same frame, the count comes back."""
        if delay > LONGEST_DELAY:
            relay = Event(self.level, "relay").then(self.at_the_latest(delay - LONGEST_DELAY))
            return later(LONGEST_DELAY, relay.happen)
        return later(delay, self.happen, do.counter(id=self.mark, delta=-1, delay=100))


class DigLevel(GameLevel):
    """A game level seen from close by, whose road lies at GROUND_Y wherever there is work to do."""

    def __init__(self, name, place, length):
        super().__init__(name, place, length, zoom=ZOOM)
        self.camera_shift = CAMERA_SHIFT
        self.digs, self.gaps, self.coin_takings = [], [], []

    def coin(self, x, y):
        """One that lies in a dig is collected when the bucket reaches it, or else when the dig is done."""
        coin = super().coin(x, y)
        self.coin_takings.append((coin, coin.lists.pop("onRoleCollied")[1]))
        return coin

    def bake(self, out, sheet=True):
        self.front.mark(*self.above(0, 200), name="arm_rest").on_load(do.script(name="rest_when_stuck"))
        for coin, taking in self.coin_takings:
            taken = Event(self, "taken").then([replace(action, properties={"target": coin, **action.properties})
                                               for action in _each(taking)])
            coin.on_vehicle(taken.happen)
            for dig in self.digs:
                if dig.holds(coin.at):
                    dig.uncovers(coin.at, taken)
        super().bake(out, sheet)

    def lay(self, hills=(), gaps=()):
        """The road: over `hills`, each (left, right, height), and with `gaps`, each (left, right), for `hollow`s."""
        self.gaps = gaps
        ends = [self.left, *(x for gap in gaps for x in gap), self.right]
        for left, right in zip(ends[::2], ends[1::2]):
            rises = [point for start, end, height in hills if left < start < right for point in
                     ((start, GROUND_Y), ((start + end) / 2, GROUND_Y - height), (end, GROUND_Y))]
            self.ground([(left, GROUND_Y), *rises, (right, GROUND_Y)])

    def is_in_gap(self, x):
        return any(left < x < right for left, right in self.gaps)

    def y(self, x):
        """Over a gap, the height of the road that will cross it."""
        return GROUND_Y if self.is_in_gap(x) else super().y(x)

    def hollow(self, left, right, depth, run=16):
        """Gives a gap its floor, its back and its shading, with rounded lower corners. Returns its corners.

        The shading lies over whatever fills the hollow, and over its back once that has gone: darker at the foot, and
        lit along the far wall by the sun from the top left.
        """
        floor, rounding = GROUND_Y + depth, min(HOLLOW_ROUNDING, depth / 2, (right - left) / 4)
        corners = [Corner(left, GROUND_Y), *_rounded((left, GROUND_Y), (left + run, floor), (right, floor), rounding),
                   *_rounded((left, floor), (right - run, floor), (right, GROUND_Y), rounding), Corner(right, GROUND_Y)]
        outline, colour, rng = polygon(corners), dark(self.place.mud, HOLLOW_SHADE), random.Random(left)
        pebbles = "".join(ellipse(rng.uniform(left + 60, right - 60), rng.uniform(GROUND_Y + 90, floor - 60),
                                  rng.uniform(12, 24), rng.uniform(8, 14), dark(colour, rng.choice((.12, .2))))
                          for _ in range(round((right - left) / 90)))
        lip = rect(left, GROUND_Y, right - left, HOLLOW_LIP, INK, opacity=.18)
        self._drawing(self.scenery, "hollow", corners, path(outline, colour) + clipped(outline, pebbles + lip))
        self.ground(corners, soil=replace(self.place.soil, road=None))
        far_wall = [(x - 22, y) for x, y in corners[len(corners) // 2:-1] if y < floor - HOLLOW_FOOT - 20]
        far_wall.append((right - 22, GROUND_Y + HOLLOW_LIP + 24))
        shading = (rect(left, floor - HOLLOW_FOOT, right - left, HOLLOW_FOOT, INK, opacity=.2)
                   + line("M" + "L".join(f"{x:g} {y:g}" for x, y in far_wall), WHITE, 26, opacity=.16))
        self._drawing(self.road, "hollow_shading", corners, clipped(outline, shading))
        return corners

    def _drawing(self, layer, name, corners, body):
        left, top, right, bottom = bounds(corners)
        layer.drawing(self.fresh_name(name), Picture(right - left, bottom - top, body, left, top))

    def span(self, left, right):
        """Carries wheels across a gap, unseen. Buckets and everything else pass through."""
        return self.behind.mark((left + right) / 2, GROUND_Y + 20, (right - left + 20, 40),
                                body=static(friction=1, bounce=0, mask=HULL))

    def planks(self, left, right):
        """A `span`, and the actions that show it."""
        self.span(left, right)
        plank = self.road.beam(PLANK, (left - 30, GROUND_Y + 20), (right + 30, GROUND_Y + 20), hidden=True)
        return [show(plank), do.audio(name="car_drop_block")]

    def stop_post(self, x):
        """Holds the vehicle at x, and lets its bucket reach on. Returns the actions that sink it into the road."""
        wall = self.behind.mark(x + 10, GROUND_Y - WALL_HEIGHT / 2, (100, WALL_HEIGHT),
                                body=static(friction=0, bounce=0, mask=HULL))
        way = [(x - 30, GROUND_Y + sunk * digs.STOP_POST.height) for sunk in (-.48, .52)]
        post = self.mover(digs.STOP_POST, way, .5, name=self.fresh_name("stop"))
        return [do.path(target=post), do.audio(name="car_bell"), do.remove(target=wall),
                do.remove(target=post, delay=600)]

    def mover(self, art, line, seconds, layer=None, spacing=8, **options):
        """A sprite that waits at the start of a line until a `path` action sends it along."""
        path = (layer or self.behind).path(line, seconds, repeat=None, start=False, spacing=spacing)
        return path.sprite(art, *line[0], **options)

    def toss(self, art, start, end, seconds=1, height=260, **options):
        """A `mover` in front of everything, that flies in an arc."""
        top = (start[0] + end[0]) / 2, min(start[1], end[1]) - height
        return self.mover(art, [start, top, end], seconds, **{"layer": self.front, **options})

    def stars(self, x, y):
        return [do.audio(name="car_sparkle"), burst(self, digs.SPARK, x, y, count=9, reach=420, tints=PARTY_COLOURS)]
