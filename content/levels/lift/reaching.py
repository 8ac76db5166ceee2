"""Jobs for a platform: something over the road to touch, and somebody up high to fetch down or to take up. Each
waits before a gate.

A vehicle stopped at the gate has its platform somewhere between a long lorry's, well behind the gate, and a ladder's,
which reaches beyond it, so everything that the platform is to touch spans that stretch."""
import jobs
from levels.excavator.site import Event, hide, show
from levels.gated import GatedJob
from levels.set_pieces import burst
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from props.prehistoric import HEART
from scenes import GROUND_Y, box, do, dynamic, sensor, static

from . import art

REACH = (-950, 350)
"""From the gate: where the platform of a vehicle stopped against it may be."""
TOUCH_LIFT = 470
"""Over the ground: out of reach of a platform at rest, whose top is at most 340 high on our vehicles, and well within
that of a raised one, whose top gets to 600 or more."""
FETCH_LIFT = 520
"""How high up those who are fetched down sit."""
LOW_ENOUGH = 375
"""Once the platform's top has come down below this with a passenger, the passenger gets off. The platform is 140
high, so it is clear of this as the passenger comes aboard, and it is above the top of a platform at rest."""
PASSENGER_REACH = (-430, -70)
"""From the gate: where the platform takes a passenger aboard. A lift's platform or a ladder's raised one is there
once the vehicle is at the gate; a ladder that reaches far ahead backs up a little or swings its jib back."""
TOUCH_DEPTH = 360
HINT_AT, HINT_LIFT = -420, 580
"""From the gate, and over the ground: where an arrow points the way up, over the platform of a vehicle at the
gate."""
POINTER_SCALE = 1.5


def _on_touch(thing, *actions, armed=True):
    """A platform that touches it runs the actions, once. One that is not `armed` waits for
    `do.prop(target=thing, interactType="collider")`."""
    arming = [do.prop(interactType="collider")] if armed else []
    return thing.on_load(*arming, do.event_register(event="on_collide", id="self", listener=list(actions)))


class Reach(GatedJob):
    """A job for a platform, whose control it rings in a `lesson`."""

    def __init__(self, level, name, gate_x, **options):
        super().__init__(level, name, gate_x, control="knob1", **options)

    @property
    def middle(self):
        return self.gate_x + sum(REACH) / 2

    def band(self, name, bottom, top):
        """An unseen band over the whole stretch where the platform may be, from `bottom` to `top` over the ground."""
        return self.level.behind.mark(self.middle, GROUND_Y - (bottom + top) / 2, (REACH[1] - REACH[0], top - bottom),
                                      name=f"{name}_{self.name}", body=sensor())

    def touch_zone(self, name, lift=TOUCH_LIFT):
        """A band that a raised platform touches, and an arrow up to it."""
        self.hinted_by(self.pointer(self.gate_x + HINT_AT, HINT_LIFT, "up"))
        return _on_touch(self.band(name, lift, lift + TOUCH_DEPTH), self.done.happen)

    def pointer(self, x, lift, way, stage="hint", scale=POINTER_SCALE, **options):
        """Play scripts know it as `stage`_`name`."""
        return jobs.pointer(self.level, x, GROUND_Y - lift, way, scale=scale, name=f"{stage}_{self.name}", **options)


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


def _passenger(level, job, art_, x, foot, region_bottom):
    """Somebody standing at `foot` over the ground, whom the platform's floor takes aboard. A platform only takes aboard
    through a region that it has touched first, so an unseen one surrounds the passenger."""
    region = job.band("region", region_bottom, foot + 500).on_load(do.prop(interactType="region"))
    left, right = (job.gate_x + edge for edge in PASSENGER_REACH)
    y = GROUND_Y - foot - art_.height / 2
    passenger = level.behind.sprite(art_, x, y, name=f"passenger_{job.name}",
                                    body=dynamic(box((left + right) / 2 - x, art_.height / 2 - 60, right - left, 120),
                                                 sensor=True, gravity_scale=0))
    return passenger, region


def _let_go(passenger):
    """Lets the passenger go for good: once it has got off, or its job has done itself, a touch of the platform would
    take it aboard again."""
    return [do.remove_joint(target=passenger), do.prop(target=passenger, interactType="")]


def fetch_down(level, name, gate_x, art_, perch, *, home, greeter=None, **options):
    """`art_` waits up high, on the `perch` (a picture and how far from the passenger it stands), until the platform
    brings it down. Then it runs to `home`, an x on the ground, where `greeter`, a picture, stands. The wait ends with
    it climbing down by itself."""
    down = Event(level, f"{name}_down")
    job = Reach(level, name, gate_x, by_itself=down, **options)
    x = gate_x + sum(PASSENGER_REACH) / 2
    level.decorate(perch[0], x + perch[1])
    if greeter:
        level.decorate(greeter, home + 220)
    passenger, region = _passenger(level, job, art_, x, FETCH_LIFT, FETCH_LIFT - 90)
    low = job.band("low", LOW_ENOUGH - 25, LOW_ENOUGH)
    _on_touch(low, down.happen, armed=False)
    ground = level.behind.mark(*level.above(x, art_.height / 2), name=f"{name}_ground")
    home_mark = level.behind.mark(*level.above(home, art_.height / 2), name=f"{name}_home")
    hearts = burst(level, HEART, *level.above(home + 100, 400), count=7, reach=500, spread=100, fall=0,
                   seconds=1.6)
    run_home = do.move_to(target=passenger, goal=home_mark, y=False, speed=500,
                          onComplete=[do.audio(name="car_chirrup"), hearts, job.done.happen])
    up = job.pointer(x, FETCH_LIFT - 95, "up", scale=1.1)
    down_arrow = job.pointer(x - 130, FETCH_LIFT - 200, "down", "down", hidden=True)
    down.then(hide(up, down_arrow), _let_go(passenger), do.audio(name="car_jump"),
              do.move_to(target=passenger, goal=ground, x=False, speed=600, onComplete=[run_home]))
    board = [do.event_dispatcher(event=f"on_platform-{region.name}", target=passenger, jointType="weld"),
             do.audio(name="car_g_ok"), do.prop(target=low, interactType="collider"), hide(up), show(down_arrow)]
    _on_touch(passenger, *board)
    job.tips.insert(0, do.script(name="show_tip", target=passenger))
    job.hinted_by(up, down_arrow)
    return job


def fetch_up(level, name, gate_x, art_, stand, home, home_lift, **options):
    """`art_` waits on the `stand` (a low picture and its height) just before the gate, until the platform takes it
    up to `home`, a picture that stands beside the road with a ledge at `home_lift`. The wait ends with it fluttering
    up by itself."""
    up = Event(level, f"{name}_up")
    job = Reach(level, name, gate_x, by_itself=up, **options)
    x = gate_x + sum(PASSENGER_REACH) / 2
    level.decorate(stand[0], x)
    stand_top = stand[1]
    level.decorate(home, x - 120)
    passenger, region = _passenger(level, job, art_, x, stand_top, 0)
    high = job.band("high", home_lift - 80, home_lift + 200)
    _on_touch(high, up.happen, armed=False)
    nest = level.behind.mark(*level.above(x - 120, home_lift + art_.height / 2), name=f"{name}_nest")
    hearts = burst(level, HEART, *level.above(x - 120, home_lift + 200), count=7, reach=500, spread=100, fall=0,
                   seconds=1.6)
    job.hinted_by(job.pointer(x + 100, home_lift - 40, "up", scale=1.1))
    up.then(_let_go(passenger), do.audio(name="car_whoosh"),
            do.move_to(target=passenger, goal=nest, speed=500,
                       onComplete=[do.audio(name="car_chirrup"), hearts, job.done.happen]))
    board = [do.event_dispatcher(event=f"on_platform-{region.name}", target=passenger, jointType="weld"),
             do.audio(name="car_g_ok"), do.prop(target=high, interactType="collider")]
    _on_touch(passenger, *board)
    job.tips.insert(0, do.script(name="show_tip", target=passenger))
    return job
