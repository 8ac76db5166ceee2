"""The three kinds of dig: straight through, down, and up. Each returns its Dig.

No dig can hold a child up for good. Once its point is reached, the rest of its soil crumbles and a mole looks out; and
the mole does the same unasked for a child who has not got there in a while, and soon for one whose machine faces
backwards (`$bucket_behind`, which `rest_when_stuck` tells): its bucket trails the vehicle, and can never get there.
The arm then goes back to its driving pose: left low it would catch on the road, and left high it would miss the
next heap.
"""
import jobs
from machines.rigs.diggers import BUCKET
from props import digs as art
from scenes import GROUND_Y, Corner, do, static
from scenes.bodies import EVERYTHING

from ..set_pieces import burst
from .site import HULL, Event, later

PATIENCE = 27000  # milliseconds from the arrival at a dig until the mole helps
BEHIND_PATIENCE = 8000  # and when the bucket trails the vehicle
LAST_BITES = 1100  # and from the reaching of its point until the rest crumbles
CRUNCH_PITCH = 170
FAR_FOOT = .12  # the share of a heap's width that need not be dug
PIT_WIDTH, PIT_DEPTH = 640, 270
PIT_CRUST = 110
LEDGE_Y = GROUND_Y - art.STAGE_HEIGHT
LEDGE_CRUST = 80
SIGN_DISTANCE = 430
WETTED = 128
"""The collision category of what holds liquid."""
SOIL = static(friction=.1, bounce=0, category=HULL | WETTED, mask=EVERYTHING - BUCKET)
"""Too slippery for a vehicle to rear up on, and so soft that a bucket never rides up it."""


def pit_gap(x):
    """The gap to leave in the road for `dig_down`."""
    return x, x + PIT_WIDTH


def lever_sign(level, x, way):
    """Shows how to work the boom "up" or "down"."""
    level.decorate(art.LEVER_SIGNS[way], x)
    middle = x + art.LEVER_X, level.y(x) + art.LEVER_Y + 8
    pushed = middle[0], middle[1] + art.LEVER_TRAVEL * (-1 if way == "up" else 1)
    level.behind.path([middle, pushed], .8, repeat="again", spacing=2).sprite(art.LEVER_KNOB, *middle)


class Dig(Event):
    """Some soil, and the event of its being dug. `box` is the soil's (left, top, right, bottom)."""

    def __init__(self, level, soil, box, arrival_x):
        super().__init__(level, soil.name)
        self.soil, self.box = jobs.diggable(level, soil), box
        level.digs.append(self)
        soon = do.if_(cond=["$bucket_behind==true"], order=self.at_the_latest(BEHIND_PATIENCE))
        level.zone(arrival_x).on_vehicle(self.at_the_latest(PATIENCE), soon)
        left, top, right, bottom = box
        for x in range(round(left), round(right), CRUNCH_PITCH):
            self.on_reaching((x, top, x + 10, bottom), do.audio(name="car_dig"))
        self.then(do.remove(target=soil), do.audio(name="car_crumble"), self._clods(), self._mole(), do.rest_arm())

    def holds(self, point):
        left, top, right, bottom = self.box
        return left < point[0] < right and top < point[1] < bottom

    def on_reaching(self, box, *actions):
        """Runs the actions when the bucket first bites into the box."""
        left, top, right, bottom = box
        mark = self.level.behind.mark((left + right) / 2, (top + bottom) / 2, (right - left, bottom - top))
        mark.on_load(do.script(name="check_dug", terrain=self.soil, onComplete=list(actions)))

    def uncovers(self, point, event):
        """Causes the event when the bucket reaches the point, or else when the dig is done."""
        x, y = point
        self.on_reaching((x, y - 10, x + 20, y + 10), event.happen)
        self.then(event.at_the_latest(100))

    def _clods(self):
        left, top, right, bottom = self.box
        return burst(self.level, art.CLOD, right - min(260, (right - left) / 2), bottom - 110, count=10, reach=300,
                     spread=200, fall=.5, seconds=.6, tints=[self.level.place.mud])

    def _mole(self):
        x = self.box[2] + 130
        while self.level.is_in_gap(x):
            x += 200
        line = [self.level.above(x + shift, lift) for shift, lift in ((0, -130), (-14, 80), (14, 96), (0, -130))]
        mole = self.level.mover(art.MOLE, line, 1.6, hidden=True)
        return [do.prop(target=mole, visible=True), do.path(target=mole), do.remove(target=mole, delay=1700)]


def dig_through(level, name, x, width, height):
    """A heap on the road, which covers whatever stands there."""
    left, right, foot = x - width / 2, x + width / 2, level.y(x)
    heap = level.heap(x, width, height, name=name, body=SOIL)
    dig = Dig(level, heap, (left, foot - height, right, foot), left)
    dig.on_reaching((right - width * FAR_FOOT, foot - height, right, foot), dig.happen)
    level.zone(right - width * FAR_FOOT).on_vehicle(dig.happen)
    return dig


def _worksite(level, x, soil, box, point, way):
    dig = Dig(level, soil, box, x - 200)
    dig.on_reaching(point, later(LAST_BITES, dig.happen))
    level.zone(x - 350).on_vehicle(jobs.tip(level.behind.mark(x + 250, (box[1] + box[3]) / 2, (260, 260))))
    lever_sign(level, x - SIGN_DISTANCE, way)
    return dig


def dig_down(level, name, x):
    """A filled pit from x on, in a `pit_gap`, with a post in front of it. Planks cover it when it has been dug."""
    left, right = pit_gap(x)
    floor = GROUND_Y + PIT_DEPTH
    soil = level.behind.lump(level.place.loose, level.hollow(left, right, PIT_DEPTH), name=name, body=SOIL)
    dig = _worksite(level, x, soil, (left, GROUND_Y, right, floor), (left, GROUND_Y + PIT_CRUST, right, floor), "down")
    return dig.then(level.planks(left, right), level.stop_post(x - 40), delay=1500)


def dig_up(level, name, x, height=330, stage=True):
    """A heap on a stage from x on, above the road. Put a `stop_post` at x."""
    width, top = art.STAGE_WIDTH - 40, LEDGE_Y - height
    if stage:
        level.scenery.sprite(art.STAGE, x + width / 2, GROUND_Y - art.STAGE.height / 2)
    crest = [(x + width * share, LEDGE_Y - height * rise) for share, rise in ((.12, .55), (.45, 1), (.82, .62))]
    outline = [Corner(x, LEDGE_Y + 4), *crest, Corner(x + width, LEDGE_Y + 4)]
    soil = level.behind.lump(level.place.loose, outline, name=name, body=SOIL)
    return _worksite(level, x, soil, (x, top, x + width, LEDGE_Y), (x, top, x + width, LEDGE_Y - LEDGE_CRUST), "up")


def bury(level, dig, thing, start, end, **options):
    """A find that shows in the soil at `start`, and flies to `end` when it is uncovered. Returns its sprite and the
    Event of its flying."""
    find, found = level.toss(thing, start, end, **options), Event(level, "found")
    dig.uncovers(start, found)
    return find, found.then(do.path(target=find), level.stars(*start))
