"""Tipping jobs: a hopper fills the skip, and a stretch of road before a gate wants the load. Once half of it lies
there, the lumps become a tidy heap, what waited for it comes right, and the gate rises.

A rear tipper stopped at the gate lets its load fall a vehicle's length behind it, a front tipper just before the gate,
so the stretch reaches from a long lorry's tail to the gate. Play scripts know the stretch as spot_`name`, the hopper
as hopper_`name`, its lumps as load1_`name` and so on, and the heap as heap_`name`. Until the load is there, a pale
heap, ghost_`name`, shows where it goes, and an arrow, hint_`name`, points down at the stretch.
"""
import jobs
from levels.excavator.site import hide, show
from levels.gated import GatedJob
from levels.set_pieces import burst
from props import seaside, street
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from scenes import GROUND_Y, do

from . import art

SPOT = (-1500, 200)
"""From the gate: the stretch where the load is wanted; the gate's fence stops what is tipped beyond it."""
SPOT_HEIGHT = 170
HOPPER_BEFORE = 3300
"""From the gate: where the hopper stands, well before the vehicle's arrival is noticed."""
POINTER_AT, POINTER_LIFT, POINTER_SCALE = 600, 330, 1.5
"""From the left end of the stretch, and over the ground: where an arrow points down at it, behind a vehicle at the
gate."""
SHARE = 50
"""The percentage of the load that must lie in the stretch."""
SIGHT = -700
"""From the gate: where the heap and what comes right stand."""
HUMP_ROOM = 700
"""From a hopper: where a hump after it begins, clear of its legs."""
HUMP_END = -1800
"""From the gate: where a hump ends, a little before the vehicle's arrival is noticed."""


class Tip(GatedJob):
    """A hopper of `kind` at `gate_x` - `hopper_before`, and the stretch before the gate that wants its load."""

    def __init__(self, level, name, gate_x, kind, hopper_before=HOPPER_BEFORE, **options):
        self.loads = jobs.hopper(level, gate_x - hopper_before, kind=kind, name=f"hopper_{name}",
                                 lump=f"load{{}}_{name}")
        super().__init__(level, name, gate_x, control="knob1", **options)
        self.sight = gate_x + SIGHT
        left, right = (gate_x + edge for edge in SPOT)
        self.spot = jobs.bay(level, (left + right) / 2, right - left, SPOT_HEIGHT, name=f"spot_{name}")
        mission = jobs.deliver(level, self.loads, [self.spot], self.done.happen, percent=SHARE, count_down=False)
        heap = level.stand(art.HEAPS[kind], self.sight, lift=-8, lean=False, hidden=True, name=f"heap_{name}")
        self.hinted_by(jobs.ghost(level, art.HEAPS[kind], *heap.at, layer=level.behind, name=f"ghost_{name}"),
                       jobs.pointer(level, left + POINTER_AT, GROUND_Y - POINTER_LIFT, scale=POINTER_SCALE,
                                    name=f"hint_{name}"))
        stars = burst(level, STAR, *level.above(self.sight, 200), count=10, reach=500, spread=160, tints=PARTY_COLOURS)
        # The lumps make way for the heap, wherever they are, so that the skip is empty for the next load.
        self.then(do.remove(target=mission), hide(self.spot), jobs.take_away(self.loads),
                  show(heap), stars, do.audio(name="car_sparkle"))
        self.tips.insert(0, jobs.tip(self.spot))


def sandpit(level, name, gate_x, **options):
    """An empty sandpit in the playground, filled with sand; a sandcastle and a bucket appear in it."""
    job = Tip(level, name, gate_x, "sand", **options)
    level.decorate(art.SANDPIT, job.sight)
    castle, = level.decorate(seaside.SANDCASTLE, (job.sight - 250, .55), hidden=True)
    bucket, = level.decorate(seaside.BUCKET, (job.sight + 300, .8), hidden=True)
    return job.then(show(castle, bucket), do.audio(name="car_g_ok", delay=400))


def flower_bed(level, name, gate_x, **options):
    """A bare bed, given soil; then flowers come up all along it."""
    job = Tip(level, name, gate_x, "soil", **options)
    level.decorate(art.FLOWER_BED, job.sight)
    flowers = level.decorate(street.FLOWERS, job.sight - 560, (job.sight + 520, .9), hidden=True)
    return job.then(show(*flowers), do.audio(name="car_chirrup", delay=400))


def plot(level, name, gate_x, kind="gravel", **options):
    """The builder's plot, pegged out, which wants gravel or rocks; the wheelbarrow is brought up to the heap."""
    job = Tip(level, name, gate_x, kind, **options)
    level.decorate(art.PLOT, job.sight)
    barrow, = level.decorate(art.WHEELBARROW, job.sight + 480, hidden=True)
    return job.then(show(barrow), do.audio(name="car_g_ok", delay=400))


def beach(level, name, gate_x, **options):
    """A bare shore where a bucket and spade wait for sand; once it is there, a parasol opens over a sandcastle."""
    job = Tip(level, name, gate_x, "sand", **options)
    level.decorate(seaside.BUCKET, job.sight + 520)
    parasol, = level.decorate(seaside.PARASOLS[1], (job.sight - 380, .8), hidden=True)
    castle, = level.decorate(seaside.SANDCASTLE, (job.sight + 200, .45), hidden=True)
    return job.then(show(parasol, castle), do.audio(name="car_splash", delay=400))


def lay_ground(level, hump, *gates):
    """Level ground from one end to the other, but for a hump `hump` high between each of these gates and its
    hopper, over which the load is carried."""
    points = [(level.left, GROUND_Y)]
    for gate in gates:
        left, right = gate - HOPPER_BEFORE + HUMP_ROOM, gate + HUMP_END
        points += [(left, GROUND_Y), ((left + right) / 2, GROUND_Y - hump), (right, GROUND_Y)]
    level.ground(points + [(level.right, GROUND_Y)])
