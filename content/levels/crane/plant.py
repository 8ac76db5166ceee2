"""Machines for the child to take over. Each is offered when the vehicle reaches it: the camera turns to it, and a
marker asks for a tap. When its work is done, the controls go back to the vehicle by themselves."""
from levels import set_pieces as pieces
from levels.template import WALL_HEIGHT, WORKS, much_later
from props.docks import LIFT_DECK, RAM
from scenes import box, circle, do, dynamic, polygon, sensor, static
from scenes.bodies import CARGO, ROADWAY

from .art import plant
from .hauling import Haul, fence, gate, shade

DECK_LENGTH = plant.DECK_LENGTH
YARD, BUILDING_PLOT = 750, 2100
"""From a tower crane's mast to the ends of its trolley's run: loads wait at the one, and are wanted at the other."""
HOOK_DROP, SHORTEST_CABLE = 750, 150
BOARDING_ROOM = 420
CHOOSING_ZOOM = -.35
SETTLING_TIME, ADMIRING_TIME = 500, 2200
ARRIVAL_LEAD = 700
"""From a tower crane's stop back to where its jobs begin to wait, well before the vehicle halts at the call."""
TAKING_OVER_PATIENCE = 30000
"""Milliseconds that a tower crane's first load waits for a child who does not stir it, taking the crane over first."""
SAILING_PATIENCE, SAILING_SPEED = 15000, 520
"""Milliseconds from the boarding until a ship that has not berthed sails over by itself, and how fast it then goes."""


def _offer(level, machine, view, sound="car_whistle"):
    """Returns the action that offers the machine; it works from inside a piece too. A child who picks the waiting
    vehicle instead is asked again."""
    ask = do.event_dispatcher(event=f"offer_{machine.name}", delay=100)
    step_back = do.camera_transform(target=view, scale=CHOOSING_ZOOM, auto_scale=False, scale_speed=.06, speed=.06,
                                    onComplete=[do.script(name="to_pan_view")])
    offer = [do.set(awaited=machine), do.disable_ctrl(), do.audio(name=sound),
             do.script(name="add_npc_swtich_bttn", npcs=[machine]), step_back]
    level.behind.mark(*view.at).on_load(do.event_register(event=f"offer_{machine.name}", listener=offer))
    level.on_chosen.append(do.if_(cond=[f"$awaited=={machine.name}"], order=[ask]))
    return [do.disable_ctrl(), ask]


def _hand_back(delay=None):
    follow = do.camera_transform(resume=True, auto_scale=False, scale_speed=.06, speed=.06, delay=delay)
    return [do.set(awaited="nothing"), do.disable_ctrl(), do.switch_car(delay=delay),
            do.enable_ctrl(delay=delay), follow]


def _speck(piece, x, y, **settings):
    return piece.mark(x, y, (20, 20), body=dynamic(circle(0, 0, 240), mask=0, can_sleep=False, **settings))


def _build_tower_crane(level, x):
    piece = level.behind.insert("tower_crane", action=do.level_insert(isUnity=True))
    ground = level.y(x)
    top, start = ground - plant.TOWER_HEIGHT, x + YARD
    left, up, width, height = plant.JIB_BOX
    piece.sprite(plant.CABLE, start, top + HOOK_DROP / 2).on_load(do.prop(line=1))
    mast = piece.sprite(plant.MAST, x, top + plant.TOWER_HEIGHT / 2 + 8, body=static(mask=0))
    piece.sprite(plant.JIB, x + left + width / 2, top + up + height / 2)
    trolley = piece.sprite(plant.TROLLEY, start, top + 6, body=dynamic(density=20, mask=0, can_sleep=False))
    sheave = _speck(piece, start, top + 60, density=3, angular_damping=80)
    reach = plant.HOOK.height / 2
    grab = piece.sprite(plant.HOOK, start, top + HOOK_DROP, name="tower_grab", body=dynamic(
        box(0, -10, 80, 2 * reach - 50), box(0, reach - 10, 100, 90, sensor=True, density=0), density=12, friction=1,
        mask=CARGO, can_sleep=False)).on_load(do.prop(hook=1))
    piece.mark(x + 450, top + 350).on_load(do.prop(focus=1))

    piece.piston(mast, trolley, (1, 0), limits=(0, BUILDING_PLOT - YARD), force=20000, name="motor1")
    piece.pivot(mast, _speck(piece, x, top), torque=100, name="motor2")
    piece.pivot(trolley, sheave, name="line1")
    lowest = plant.TOWER_HEIGHT - HOOK_DROP - reach - 200
    piece.piston(sheave, grab, (0, -1), (start, grab.y - reach + 10),
                 limits=(-lowest, HOOK_DROP - SHORTEST_CABLE - reach), force=6000, name="motor3")
    cab = piece.sprite(plant.CAB, x + 190, top + 200, name="tower_cab")
    cab.on_load(do.script(name="npc_machine_tower_crane", motorSpeed1=420, motorSpeed3=380))
    return piece


def tower_crane(level, x, base_height, parts, layer=None):
    """A crane that stacks `parts`, each a (name, load), on what stands at x + BUILDING_PLOT. Returns the last job."""
    piece, stop = _build_tower_crane(level, x), x - 700
    plot, y, job = x + BUILDING_PLOT, level.y(x + BUILDING_PLOT) - base_height + 8, None
    for name, load in parts:
        job = Haul(level, name, load, x + YARD, (plot, y), after=job, tip_x=stop - 200, arrival_x=stop - ARRIVAL_LEAD,
                   layer=layer, idle_time=None if job else TAKING_OVER_PATIENCE)
        y -= load.height
    room = max(load.width for _, load in parts) / 2 + 120
    fence(level, x + YARD - room)
    fence(level, plot + room)
    view = level.behind.mark(x - 100, level.y(x) - 700)
    call = level.behind.mark(*level.above(stop - 150, 300), (300, 600), body=sensor(category=ROADWAY))
    call.on_vehicle(_offer(level, piece, view))
    return job.then(gate(level, stop), _hand_back(ADMIRING_TIME))


def _deck_body(make, left, y):
    right, bevel = left + DECK_LENGTH, 24
    outline = [(left - bevel, y + 12), (left, y), (right, y), (right + bevel, y + 12), (right, y + 70), (left, y + 70)]
    return make(polygon(outline), density=60, friction=1, bounce=0, group=WORKS, gravity_scale=0, fixed_rotation=True,
                can_sleep=False)


def _passage(scope, deck, left, y, way, on_boarding, on_arrival):
    """Ties the vehicle down once it is aboard, and sets it free when the deck has gone its `way`. Everything that is
    named must be in `scope`."""
    end_x, end_y = left + way[0], y + way[1]
    aboard = scope.mark(left + DECK_LENGTH - BOARDING_ROOM / 2, y - 200, (BOARDING_ROOM, 300),
                        name=f"{deck.name}_aboard", body=sensor(category=ROADWAY))
    aboard.on_vehicle(do.bind(obj1=deck, delay=SETTLING_TIME), on_boarding)
    stern = scope.mark(end_x - 50, end_y - WALL_HEIGHT / 2, (100, WALL_HEIGHT),
                       body=sensor(friction=0, category=ROADWAY))
    berth = scope.mark(end_x + DECK_LENGTH + 60 if way[0] else end_x + 100, end_y + (12 if way[0] else -44),
                       name=f"{deck.name}_berth", body=sensor())
    berth.on_contact(deck, do.physic_to_static(target=deck), do.audio(name="car_bell"), do.unbind(obj1=deck),
                     do.prop(target=stern, sensor=False), on_arrival)


def ship(level, left, right):
    """A steamer that the child sails, with the vehicle aboard, over the gap between two banks of one height. Returns
    the y of the waves."""
    y, middle, way = level.y(left), left + DECK_LENGTH / 2, right - left - DECK_LENGTH
    surface = pieces.pool(level, left, right)
    piece = level.behind.insert("ship", action=do.level_insert(isUnity=True))
    hull = piece.part("hint", (middle, y), _deck_body(dynamic, left, y))
    hull.sprite(plant.SHIP, middle, y - plant.SHIP_LIFT)
    paddles = piece.sprite(plant.PADDLE_WHEEL, middle - 480, y + 110, body=dynamic(circle(0, 0, 100), mask=0))
    mooring = piece.mark(middle, y, body=static(mask=0))
    course = piece.piston(mooring, hull, (1, 0), limits=(0, way), force=60000, name="motor1")
    piece.gear(course, piece.pivot(hull, paddles, name="motor2"), -1)
    piece.pivot(mooring, _speck(piece, middle, y), torque=100, name="motor3")
    hull.on_load(do.prop(focus=1), do.script(name="npc_ship", motorSpeed1=SAILING_SPEED, scale=0))
    offer = _offer(level, piece, level.behind.mark(middle, y), "car_ship_horn")
    # However the child steers, or does not, the voyage ends. Berthing first puts the wait out of count.
    by_itself = piece.mark(middle + way, y, name="sails_by_itself")
    by_itself.on_count(1, do.move_to(target=hull, goal=by_itself, speed=SAILING_SPEED))
    wait = much_later(SAILING_PATIENCE, f"{piece.name}_sails", do.counter(id=by_itself, delta=1))
    _passage(piece, hull, left, y, (way, 0), [offer, wait], [_hand_back(), do.counter(id=by_itself, delta=-1000)])
    return surface


def platform(level, left, rise):
    """A lift that the child works, in a gap of DECK_LENGTH. The ground beyond it lies `rise` higher."""
    y, middle = level.y(left), left + DECK_LENGTH / 2
    shade(level, left, left + DECK_LENGTH, y)
    deck = level.behind.part("platform", (middle, y), _deck_body(static, left, y))
    for shift in (-400, 400):
        deck.sprite(RAM, middle + shift, y + 60 + rise, size=(RAM.width, 2 * rise))
    deck.sprite(LIFT_DECK, middle, y)
    deck.on_load(do.script(name="npc_platform", goal=level.behind.mark(middle, y - rise), y=True, scale=.1))
    _passage(level.behind, deck, left, y, (0, -rise), _offer(level, deck, deck), _hand_back())
