"""Lifting jobs. A load stands beside the road, where the vehicle passes it and only a hook can touch it, so nothing
gets bulldozed or jams. Let go anywhere near its place, it glides there by itself. A gate waits for the job.

No job can hold a child up for good: a while after the vehicle has reached it, the load floats to its place by itself,
wherever it is, as a dig crumbles or an obstacle gives way."""
import jobs
from levels import set_pieces as pieces
from levels.template import DEBRIS, WALL_HEIGHT
from places import soils
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from scenes import box, do, dynamic, polygon, sensor, static
from scenes.background import Wash
from scenes.bodies import CARGO, EVERYTHING, ROADWAY

from ..excavator.site import Event
from .art import loads, signs, sites

ZOOM = .2
"""For these levels: near enough to see the hook take hold."""
LOAD_MASS = 4  # kilograms
UNITS_PER_METRE = 160
GLIDE_SPEED = 900
NEAR_ENOUGH, LOW_ENOUGH = 480, 80  # how far short of its place, and below it, a load may be let go
BEYOND, ABOVE = 2600, 1500  # and how far past it and over it
NEAR_A_GAP = 950  # the vehicle cannot pass the edge, and its hook may well be at its back
RAMP_LIP, RAMP_FOOT, UNDER_BOARDS = 10, 200, 4
"""How far the top and the foot of a pier's end ramp stand out from the bank, and how far its top lies below the boards,
where the wheels never touch it."""
TIP_LEAD = 1000
IDLE_PATIENCE, LESSON_PATIENCE = 20000, 30000
"""Milliseconds from the arrival at a job, once it has begun, until a load that nobody has stirred goes by itself; a
lesson leaves more time to follow its rings."""
PATIENCE, STIRRED_PATIENCE = 45000, 25000
"""For a load that has been stirred: from the arrival, and at least from the first stir."""
GATE_LEAD = 850  # from a load's place to the tip of its gate
SHADE = "#5d5578"
MACHINERY = 256
"""A collision category that neither vehicles nor hooks touch."""
FENCE = 512
"""One that only loads touch."""
LIFT = 60  # how far a load rises before it counts as lifted
HOOK_WINCH, GRAB_SWITCH = "knob3", "toggle_switch"
"""The controls of every lifting machine that wind its hook, and that take hold and let go."""


class Haul:
    """Brings `load` from x to the point `to`, which is where its foot belongs.

    Play scripts know the load as `name` and its place as `name`_place. `on_done` is a list to add to, and `placed` the
    picture that then shows, made in `layer` with `placed_options`. A job that comes `after` another begins when that is
    done. `floor` is what the load stands on, if not the ground. Load and place are ringed as the vehicle reaches
    `tip_x`, and the wait for the load to go by itself begins at `arrival_x`, by default the same. It lasts `idle_time`
    milliseconds while nobody works the job; once the load has been lifted or shoved from where it stood, it lasts
    PATIENCE, and STIRRED_PATIENCE at least from then. The load may be let go up to `near` short of its place. A
    `lesson` rings the hook's steps one at a time instead: the load, the control that lowers the hook and the switch
    that takes hold; once the load is lifted, its place; and near the place, the switch that lets go.
    """

    def __init__(self, level, name, load, x, to, *, floor=None, after=None, tip_x=None, arrival_x=None, near=NEAR_ENOUGH,
                 layer=None, lesson=False, idle_time=None, **placed_options):
        self.level, self.x, self.to, self.on_done = level, x, to, []
        centre = to[0], to[1] - load.height / 2
        self.placed = (layer or level.behind).sprite(load.bare, *centre, hidden=True, name=f"{name}_done",
                                                     **placed_options)
        ghost = jobs.ghost(level, load.bare, *centre, hidden=bool(after), name=f"{name}_place")
        pointer = jobs.pointer(level, centre[0], to[1] - load.height - 130, hidden=bool(after))
        foot = level.y(x) if floor is None else floor
        self.cargo = level.front.sprite(load.slung, x, foot - load.height / 2, name=name, hidden=bool(after),
                                         body=_body(load, waits=bool(after)))
        self.cargo.on_load(do.prop(interactType="cargo"))

        sparks = pieces.burst(level, STAR, *centre, count=10, reach=load.width + 120, spread=200, tints=PARTY_COLOURS)
        landed = [do.remove(target=self.cargo), do.remove(target=ghost), do.prop(target=self.placed, visible=True),
                  do.audio(name="car_sparkle"), sparks, self.on_done]
        # Building the body afresh also takes it off a hook that may still hold it.
        settle = [do.remove(target=pointer), do.change_physic(target=self.cargo, mask=0),
                  do.move_to(target=self.cargo, goal=ghost, speed=GLIDE_SPEED, onComplete=landed)]
        done = Event(level, f"{name}_settling").then(settle)
        mission = level.behind.mark(*centre, name=f"{name}_mission")
        mission.on_load(do.event_register(event="mission_complete", id="self", listener=done.happen))
        # The wait begins once the vehicle has come and the job has begun, in whichever order. Stirring the load puts
        # the short wait out of count, and the load then goes once both the long wait and the one after the stir are up.
        idle = Event(level, f"{name}_idle").then(done.happen)
        worked = level.behind.mark(*centre, name=level.fresh_name(f"{name}_worked"))
        worked.on_count(2, done.happen)
        waited, stir_waited = (Event(level, f"{name}_{wait}").then(do.counter(id=worked, delta=1))
                               for wait in ("waited", "stir_waited"))
        waiting = level.behind.mark(*centre, name=level.fresh_name(f"{name}_waiting"))
        waiting.on_count(2, idle.at_the_latest(idle_time or (LESSON_PATIENCE if lesson else IDLE_PATIENCE)),
                         waited.at_the_latest(PATIENCE))
        level.zone(arrival_x or tip_x or x - TIP_LEAD).on_vehicle(do.counter(id=waiting, delta=1))
        # A stir, too, counts once the job has begun: the load of a job that comes after another waits unmoved.
        stirred = level.behind.mark(*centre, name=level.fresh_name(f"{name}_stirred"))
        stirred.on_count(2, do.counter(id=idle.mark, delta=-1000), stir_waited.at_the_latest(STIRRED_PATIENCE))
        stir = do.counter(id=stirred, delta=1)
        begun = [do.counter(id=waiting, delta=1), stir]
        check = do.script(name="check_mission", target=mission, goals=[ghost, self._catchment(near)],
                          targets=[self.cargo], blink=True, noCountDown=True, delay=1)
        tips = do.script(name="show_mission_tips", target=mission, goals=[ghost], targets=[self.cargo])
        lifted = level.behind.mark(x, foot - LIFT / 2, (load.width / 2, LIFT), body=sensor(category=FENCE, mask=CARGO),
                                   name=level.fresh_name(f"{name}_lifted"))
        settle.insert(0, do.remove(target=lifted))
        if lesson:
            lower = _ring_control(level, HOOK_WINCH, _ring_control(level, GRAB_SWITCH))
            tips = do.script(name="show_tip", target=self.cargo, onComplete=lower)
            lifted.on_contact_end(self.cargo, stir, jobs.tip(ghost))
            nearby = self._nearby(near)
            nearby.on_contact(self.cargo, _ring_control(level, GRAB_SWITCH))
            settle.insert(0, do.remove(target=nearby))
        else:
            lifted.on_contact_end(self.cargo, stir)
        if after:
            after.on_done += [do.let(targets=[self.cargo, ghost, pointer], order=[do.prop(visible=True)]),
                              do.prop(target=self.cargo, sensor=False), do.physic_to_dynamic(target=self.cargo), check,
                              do.audio(name="car_pop", delay=400), tips, begun]
        else:
            mission.on_load(check, begun)
            settle.append(do.remove(target=level.zone(tip_x or x - TIP_LEAD).on_vehicle(tips)))

    def _nearby(self, near):
        """Where the load, on its way to its place, is near enough to be let go."""
        x, y = self.to
        left = x - near - self.cargo.width / 4
        width = x + self.cargo.width / 2 - left
        return self.level.behind.mark(left + width / 2, y + LOW_ENOUGH - ABOVE / 2, (width, ABOVE),
                                      name=self.level.fresh_name(f"{self.cargo.name}_nearby"),
                                      body=sensor(category=FENCE, mask=CARGO))

    def _catchment(self, near):
        x, y = self.to
        left, bottom = x - near - self.cargo.width / 4, y + LOW_ENOUGH
        return self.level.behind.mark(left + BEYOND / 2, bottom - ABOVE / 2, (BEYOND, ABOVE))

    def then(self, *actions):
        self.on_done.extend(actions)
        return self

    def cheered_by(self, name, x):
        friend = self.level.friend(name, x, flip=x > self.to[0], greets=False)
        return self.then(do.spine(target=friend, play="cheer"))

    def opens_gate(self, x=None):
        x = x or self.to[0] + GATE_LEAD
        return self.then(gate(self.level, x), do.remove(target=fence(self.level, x + 100)))


def _ring_control(level, control, *then):
    """An action that rings one of the vehicle's controls, and runs `then` when that has faded. A script belongs to its
    target, so each such ring has a mark of its own."""
    return do.script(name="show_tip", target=level.behind.mark(0, 0, name=level.fresh_name(f"{control}_tip")),
                     control=control, onComplete=then or None)


def _body(load, waits):
    """It never turns, so its bar is always on top."""
    height = load.height + loads.BAR_HEIGHT
    density = LOAD_MASS * UNITS_PER_METRE ** 2 / (load.width * height)
    return (static if waits else dynamic)(
        box(0, -loads.BAR_HEIGHT / 2, load.width, height), density=density, category=CARGO,
        mask=EVERYTHING & ~(ROADWAY | MACHINERY | DEBRIS), fixed_rotation=True, can_sleep=False, sensor=waits)


def fence(level, x):
    """Keeps loads, unseen, from being shoved or flung out of the hook's reach."""
    return level.behind.mark(*level.above(x, WALL_HEIGHT / 2), (100, WALL_HEIGHT), name=level.fresh_name("fence"),
                             body=static(friction=0, category=FENCE))


def roadblock(level, x):
    """Stops the vehicle, unseen, but neither its hook nor its load. Returns the action that clears the way."""
    return do.remove(target=level.behind.mark(*level.above(x, WALL_HEIGHT / 2), (40, WALL_HEIGHT),
                                              name=level.fresh_name("roadblock"),
                                              body=static(friction=0, category=ROADWAY)))


def _lamp(level, x, name=None):
    """A post with a red lamp, and the actions that turn it green. `name` is that of the green lamp."""
    level.stand(signs.GATE_POST, x, lift=-8, lean=False)
    spot = level.above(x, signs.LAMP_HEIGHT - 8)
    level.behind.sprite(signs.STOP_LAMP, *spot)
    return [do.prop(target=level.behind.sprite(signs.GO_LAMP, *spot, hidden=True, name=name), visible=True),
            do.audio(name="car_bell", delay=500)]


def gate(level, x, name=None):
    """A boom with its tip at x. Returns the actions that raise it. `name` is that of its lamp once it is green."""
    y, length = level.y(x + signs.BOOM_LENGTH) - signs.BOOM_HEIGHT + 8, signs.BOOM_LENGTH
    boom = level.behind.sprite(signs.BOOM, x + length / 2, y, body=static(mask=0))
    hinge = level.behind.mark(x + length, y)
    return [_lamp(level, x + length, name), do.rotate_to(target=boom, anchor=hinge, angle=78, speed=90), roadblock(level, x)]


def missing_span(level, name, load, x, left):
    """The job of bridging a gap that begins at `left`, and is a little shorter than the span."""
    y, middle = level.y(left), left + span_gap(load) / 2
    shade(level, left, left + span_gap(load), y)
    level.behind.mark(middle, y + 20, (load.width, 40), body=static(friction=1))
    job = Haul(level, name, load, x, (middle, y + load.height - 4), near=NEAR_A_GAP, layer=level.front)
    return job.then(_lamp(level, left - 90), roadblock(level, left - 20))


def shade(level, left, right, y):
    """The far wall of a narrow gap, through which the background would show."""
    level.scenery.add(Wash(level.fresh_name("shade"), (left + right) / 2, right - left, y + 8, y + 900, SHADE, SHADE))


def span_gap(load):
    return load.width - 40


def carrier(level, art, x, *, way=3600, seconds=5, sound="car_horn", stays=False):
    """A lorry or sleigh with its bed at x. Returns the layer for its load, and the actions that send it on its
    `way`, at the end of which it vanishes unless it `stays`."""
    route = level.along(x, x + way, 9)
    unit = level.behind.path(route, seconds, repeat=None, start=False).unit(route[0])
    level.stand(art, x, lean=False, layer=unit)
    leave = None if stays else do.disappear(target=unit, delay=700 + seconds * 1000)
    return unit, [do.audio(name=sound, delay=500), do.path(target=unit, delay=900), leave]


def feed_belt(level, name, load, x, left, works, product):
    """The job of putting a load on a belt that begins at `left`. It rides into the works, which throw out `product`."""
    length, height = 1100, 150
    y, house_x = level.y(left) - height, left + length + 60
    jobs.conveyor(level, left, left + length, y, speed=260, category=MACHINERY, mask=MACHINERY)
    rider = static(box(0, 0, load.width - 60, load.height), friction=1, category=MACHINERY, fixed_rotation=True)
    job = Haul(level, name, load, x, (left + 260, y - 2), body=rider)
    level.stand(works, house_x, lift=-8, lean=False)
    maw = level.behind.mark(house_x + 60, y - 100, (40, 200), body=static(sensor=True))
    top = level.y(house_x) - works.height
    # Swallowed, the load is hidden and loses its body, but stays for the job's lists that name it.
    maw.on_contact(job.placed, do.prop(target=job.placed, visible=False), do.remove_physic(target=job.placed),
                   do.audio(name="car_whistle"),
                   pieces.burst(level, sites.PUFF, house_x + 175, top, count=5, spread=50, fall=0),
                   pieces.burst(level, product, house_x, top + 200, count=12, reach=520, fall=1.1, seconds=1.3))
    return job.then(do.physic_to_dynamic(target=job.placed))


def pier(level, left, right, depth=290):
    """Boards over shallow water, through which a hook reaches. Returns the y of the waves and of the sea bed.

    A hook that is dragged along under the boards comes up again at either end: a smooth ramp there keeps it off the
    bank, whose rough face would hold it fast against a slanting rope, and with that the vehicle too."""
    y, surface = level.y(left), pieces.pool(level, left, right, drop=150)
    for x in range(left + 150, right - 100, (right - left - 300) // 3):
        level.scenery.sprite(sites.PILE, x, y + sites.PILE.height / 2 - 110)
    boards = static(friction=1, category=ROADWAY)
    level.grounds.append(level.road.track(soils.QUAY, [(left - 40, y), (right + 40, y)], body=boards))
    level.behind.mark((left + right) / 2, y + depth + 50, (right - left, 100), body=static())
    for bank, inwards in ((left, 1), (right, -1)):
        top, foot, back = inwards * RAMP_LIP, inwards * RAMP_FOOT, -inwards * 100
        ramp = polygon([(top, UNDER_BOARDS), (foot, depth), (back, depth), (back, UNDER_BOARDS)])
        level.behind.mark(bank, y, body=static(ramp, friction=0))
    return surface, y + depth
