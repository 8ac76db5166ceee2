"""Loading: logs or rocks lie on the road before a gate, and a carrier stands just beyond it. The jaws take one up, the
vehicle brings it to the gate, and a thing counts as loaded once it is carried over the carrier's side, whether it is
let go there or stays in the open jaws. When all that is wanted are loaded, the carrier shows its full load, the things
vanish wherever they are, and the gate rises.

The head of the jaws passes over the gate's roadblock, so a vehicle stopped at the gate has its jaws somewhere over
the carrier: from an arm swung right back to a complex arm with its telescope run out."""
import jobs
from levels.crane.hauling import FENCE, MACHINERY
from levels.excavator.site import hide, show
from levels.gated import GatedJob
from levels.set_pieces import burst
from machines.rig import FREIGHT
from props.gadgets import STAR
from scenes import GROUND_Y, box, circle, do, dynamic, sensor, static
from scenes.bodies import EVERYTHING, ROADWAY

from . import art

CARRIER_AT = 420
"""From the gate: the middle of the carrier. Its bed spans where the jaws of a vehicle at the gate may be."""
GHOST_AT = 160
"""From the middle of the carrier: where the pale pictures of what is wanted lie, clear of the gate's post."""
POINTER_LIFT, POINTER_SCALE = 330, 1.3
"""Of the arrow over those pale pictures."""
SPOTS = (-1100, -780, -460)
"""From the gate: where the things lie, as many as are wanted and one more. The vehicle passes through them."""
OVER_THE_SIDE = art.SIDE_HEIGHT + 20
"""Over the ground: the line over which a thing counts as loaded. Jaws that drag a thing along the road push it
against the carrier's side instead."""
REACH_UP = 900
PATIENCE = 20000
"""Milliseconds from the arrival, for each thing wanted, until the job does itself."""
THING_MASK = EVERYTHING & ~(ROADWAY | FENCE)
"""Things pass, like the head that carries them, through the gate's roadblock and its fence."""
VANISHING = 300  # milliseconds for which a thing shrinks before it goes
BED = MACHINERY
"""The carriers' category: only the things touch it."""


def _thing_body(radius):
    return dynamic(circle(0, 0, radius), category=FREIGHT, mask=THING_MASK, density=6, angular_damping=8, bounce=0)


class Load(GatedJob):
    """`count` of the `things` (one picture for each, with its radius) wanted on the `carrier` (its empty and its full
    picture) before the gate. Play scripts know the things as thing0_`name` and so on, and the full carrier as
    full_`name`. Until each thing is loaded, a pale picture of it lies on the carrier, under an arrow: play scripts know
    the last to go as hint_`name`, and those before it as hint1_`name` and so on, backwards."""

    def __init__(self, level, name, gate_x, carrier, things, count=1, **options):
        if len(things) != count + 1 or count >= len(SPOTS):
            raise ValueError(f"{name} wants {count} of {len(things)} things, with room for {len(SPOTS)}")
        super().__init__(level, name, gate_x, control="knob1", patience=PATIENCE * count, **options)
        empty, full = carrier
        x = gate_x + CARRIER_AT
        waiting = level.stand(empty, x, layer=level.scenery, lean=False)
        full_load = level.stand(full, x, layer=level.scenery, lean=False, hidden=True, name=f"full_{name}")
        half = art.CARRIER_WIDTH / 2
        sides = [box(side * half, -art.SIDE_HEIGHT / 2, 20, art.SIDE_HEIGHT) for side in (-1, 1)]
        bed = box(0, -art.BED_HEIGHT / 2, art.CARRIER_WIDTH, art.BED_HEIGHT)
        level.behind.mark(x, GROUND_Y, (art.CARRIER_WIDTH, 10), body=static(bed, *sides, category=BED, mask=FREIGHT))
        tally = level.behind.mark(gate_x, GROUND_Y, name=f"{name}_tally")
        tally.on_count(count, self.done.happen)
        ghosts = [jobs.ghost(level, picture, x + GHOST_AT + (index - (count - 1) / 2) * radius * 2.3,
                             GROUND_Y - art.LOAD_LIFT - radius, layer=level.scenery,
                             name=f"hint{count - 1 - index or ''}_{name}")
                  for index, (picture, radius) in enumerate(things[:count])]
        self.hinted_by(*ghosts, jobs.pointer(level, x + GHOST_AT, GROUND_Y - POINTER_LIFT, scale=POINTER_SCALE))
        # A mark counts to one value only, so each ghost but the last, which goes with the job, has a tally of its own.
        tallies = [tally] + [level.behind.mark(gate_x, GROUND_Y).on_count(index, hide(ghost))
                             for index, ghost in enumerate(ghosts[:-1], 1)]
        self.things = []
        for index, ((picture, radius), spot) in enumerate(zip(things, SPOTS[-count - 1:])):
            thing = level.behind.sprite(picture, *level.above(gate_x + spot, radius), name=f"thing{index}_{name}",
                                        body=_thing_body(radius))
            region = level.behind.mark(x, GROUND_Y - (OVER_THE_SIDE + REACH_UP) / 2,
                                       (art.CARRIER_WIDTH, REACH_UP - OVER_THE_SIDE), body=sensor())
            region.on_contact(thing, [do.counter(id=mark, delta=1) for mark in tallies], do.audio(name="car_g_ok"))
            self.things.append(thing)
        stars = burst(level, STAR, x, GROUND_Y - art.SIDE_HEIGHT - 60, count=10, reach=420, spread=140,
                      tints=("#ffe27a", "#ffffff"))
        gone = [[do.disappear(target=thing), do.remove(target=thing, delay=VANISHING)] for thing in self.things]
        self.then(show(full_load), gone, stars, do.audio(name="car_sparkle"))
        self.tips.insert(0, jobs.tip(self.things[0], jobs.tip(waiting)))


def logs(level, name, gate_x, carrier=(art.WAGON, art.FULL_WAGON), count=1, **options):
    return Load(level, name, gate_x, carrier, [(art.LOG, art.LOG_RADIUS)] * (count + 1), count, **options)


def rocks(level, name, gate_x, carrier=(art.CART, art.FULL_CART), count=1, **options):
    return Load(level, name, gate_x, carrier, [(rock, art.ROCK_RADIUS) for rock in art.ROCKS][:count + 1], count,
                **options)
