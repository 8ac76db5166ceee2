"""Jobs for a platform: something over the road to touch, and somebody up high to fetch down. Each waits before a gate,
which rises once it is done.

A vehicle stopped at the gate has its platform somewhere between a long lorry's, well behind the gate, and a ladder's,
which reaches beyond it, so everything that the platform is to touch spans that stretch. No job can hold a child up for
good: a while after the vehicle has come, it is done by itself, as a load floats to its place or a dig crumbles."""
from levels.crane.hauling import fence, gate
from levels.excavator.site import Event, cheer, hide, show
from levels.set_pieces import burst
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from scenes import GROUND_Y, do, sensor, static

from . import art

REACH = (-950, 350)
"""From the gate: where the platform of a vehicle stopped against it may be."""
TOUCH_LIFT = 470
"""Over the ground: out of reach of a platform's floor at rest, even on a tall vehicle, and well within that of one
raised. The platform feels only along its floor."""
FETCH_LIFT = 720
"""Where those who are fetched sit."""
LOW_ENOUGH = 560
"""Once a fetched passenger is below this, the platform has come down and it gets off."""
ARRIVAL = 1500  # from the gate, where the vehicle has come
PATIENCE = 20000  # milliseconds from the arrival until the job does itself
TOUCH_DEPTH = 360


def _on_touch(thing, *actions):
    """A platform that touches it runs the actions, once."""
    return thing.on_load(do.prop(interactType="collider"),
                         do.event_register(event="on_collide", id="self", listener=list(actions)))


def ring_control(level, control, *then):
    """An action that rings one of the vehicle's controls. A script belongs to its target, so each ring has a mark of
    its own."""
    return do.script(name="show_tip", target=level.behind.mark(0, 0, name=level.fresh_name(f"{control}_tip")),
                     control=control, onComplete=list(then) or None)


class Reach:
    """A job before a gate at `gate_x`. `on_done` is a list to add to; `tips` run as the vehicle comes, and in a
    `lesson` they also ring the control that raises the platform."""

    def __init__(self, level, name, gate_x, *, lesson=False):
        self.level, self.name, self.gate_x, self.on_done, self.tips = level, name, gate_x, [], []
        self.done = Event(level, f"{name}_done").then(gate(level, gate_x, f"go_{name}"), self.on_done)
        fence(level, gate_x + 200)
        level.behind.mark(*level.above(gate_x, 100), name=f"gate_{name}")
        if lesson:
            self.tips.append(ring_control(level, "knob1"))
        level.zone(gate_x - ARRIVAL).on_vehicle(self.done.at_the_latest(PATIENCE), self.tips)

    def then(self, *actions):
        self.on_done.extend(actions)
        return self

    def cheered_by(self, name, x):
        friend = self.level.friend(name, x, flip=x > self.gate_x, greets=False)
        return self.then(do.spine(target=friend, play="cheer"))

    @property
    def middle(self):
        return self.gate_x + sum(REACH) / 2

    def touch_zone(self, name, lift=TOUCH_LIFT):
        """An unseen band over the whole stretch where the platform may be, that a raised platform touches."""
        width = REACH[1] - REACH[0]
        zone = self.level.behind.mark(self.middle, GROUND_Y - lift - TOUCH_DEPTH / 2, (width, TOUCH_DEPTH),
                                      name=f"{name}_touch", body=sensor())
        _on_touch(zone, self.done.happen)
        return zone


def lights(level, name, gate_x, **options):
    """A dark string of bulbs over the road, which lights up at the platform's touch."""
    job = Reach(level, name, gate_x, **options)
    level.decorate(art.GARLAND, job.middle)
    lit, = level.decorate(art.LIT_GARLAND, job.middle, hidden=True, name=f"{name}_lit")
    sparks = burst(level, STAR, *level.above(job.middle, art.WIRE_HEIGHT + 40), count=12, reach=900, spread=200,
                   tints=PARTY_COLOURS)
    job.then(show(lit), do.audio(name="car_light1"), do.audio(name="car_sparkle", delay=300), sparks)
    zone = job.touch_zone(name)
    job.tips.insert(0, do.script(name="show_tip", target=zone))
    return job


def balloons(level, name, gate_x, **options):
    """A bunch of balloons caught on a wire over the road. Touched, they come free and float away."""
    job = Reach(level, name, gate_x, **options)
    level.decorate(art.WIRES, job.middle)
    x, y = job.middle - 120, GROUND_Y - art.WIRE_HEIGHT - 20
    flight = level.front.path([(x, y), (x + 300, y - 900), (x + 900, y - 2600)], 4, repeat=None, start=False)
    bunch = flight.sprite(art.BALLOONS, x, y, name=f"{name}_bunch")
    job.then(do.path(target=bunch), do.audio(name="car_whoosh"), do.audio(name="car_chirrup", delay=600))
    job.touch_zone(name)
    job.tips.insert(0, do.script(name="show_tip", target=bunch))
    return job


def bells(level, name, gate_x, **options):
    """An arch over the road, with three bells that ring out at the platform's touch."""
    job = Reach(level, name, gate_x, **options)
    level.decorate(art.BELL_ARCH, job.middle)
    hook_y = GROUND_Y - art.WIRE_HEIGHT + 60
    ring = [do.audio(name="car_bell"), do.audio(name="car_bell", delay=450), do.audio(name="car_bell", delay=900)]
    for index, dx in enumerate((-380, 0, 380)):
        bell = level.behind.sprite(art.BELL, job.middle + dx, hook_y, name=f"{name}{index}", body=static(mask=0))
        hook = level.behind.mark(job.middle + dx, hook_y, name=f"{name}{index}_hook")
        ring += [do.rotate_to(target=bell, anchor=hook, angle=angle, speed=140, delay=delay)
                 for delay, angle in ((100 * index, 24), (400 + 100 * index, -20), (800 + 100 * index, 12),
                                      (1200 + 100 * index, 0))]
    job.then(ring)
    zone = job.touch_zone(name)
    job.tips.insert(0, do.script(name="show_tip", target=zone))
    return job
