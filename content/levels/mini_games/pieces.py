"""Pieces that hold a mini-game. Each is offered when the vehicle reaches its zone: the camera turns to the piece, the
controller slides in, and when the job is done the camera and the controls go back to the vehicle."""
import random

import jobs
from jobs import rope
from levels.excavator.site import hide, show
from levels.template import DEBRIS, SCATTER_SPEEDS, WORKS, much_later
from props import CRATE
from props.prehistoric import BOULDERS
from scenes import box, circle, do, dynamic, sensor, static

from . import art

BOULDER = BOULDERS[0]
GATE_LIFT = 640
ZONE_ROOM = 500


def _piece(level, name, script, **options):
    piece = level.road.insert(name, action="level_insert_game")
    piece.mark(0, 0, name=f"{name}_props").on_load(do.set_level_props(script=script, **options))
    return piece


def _offer(level, piece, x, focus):
    """A zone before the piece that stops the vehicle and starts the game once the camera has come."""
    zone = piece.mark(*level.above(x - ZONE_ROOM, 300), (200, 600), name=f"{piece.name}_zone", body=sensor())
    return zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False))


def _once(piece, name, *actions):
    """An action that runs the actions once, whichever of the lists that hold it comes first."""
    return do.counter(id=piece.mark(0, 0, name=name).on_count(1, *actions), delta=1)


def _release(*actions):
    return [do.mini_game_stop(), *actions, do.game_camera_transform(resume=True)]


def _give_way(zone, piece, time, *actions):
    """For a child who only holds the go pedal: the job does itself that long after the vehicle has come."""
    if time:
        zone.on_vehicle(much_later(time, f"{piece.name}_gives_way", list(actions)))


def _rising(thing, top):
    """`thing` going up to `top` by itself, as fast as a button sends it, and the controls coming back."""
    return do.move_to(target=thing, goal=top, x=False, speed=300, onComplete=_release())


def gate(level, x, script, ui, ui_type, give_way=None, **options):
    """A barrier across the road that the controller raises; the vehicle drives on under it. `ext_id` of the barrier
    is "up" for the buttons and "1" for a crank or a slider. With `give_way` milliseconds, it rises by itself that long
    after the vehicle has come, for a child who only holds the go pedal."""
    piece = _piece(level, f"gate_{script}", script, ui=ui, ui_type=ui_type, **options)
    ground = level.y(x)
    middle = ground - art.POST_HEIGHT / 2
    top = piece.mark(x, middle - GATE_LIFT, name=f"{piece.name}_top")
    barrier = piece.sprite(art.BARRIER, x, middle, name=f"{piece.name}_barrier", body=static())
    focus = piece.mark(x - 300, ground - 400, name=f"{piece.name}_focus")
    ext_id = "up" if ui == "buttons" else "1"
    lift = do.move_to(goal=top, x=False, speed=0 if ext_id == "1" else 300, onComplete=_release())
    barrier.on_load(do.prop(ext_id=ext_id)).on("onPlayerTrigger", lift)
    _give_way(_offer(level, piece, x, focus), piece, give_way, _rising(barrier, top))
    return piece


def stone(level, x, give_way=None):
    """A boulder across the road that a crank winches up, turning one way only, like the gate. With `give_way`
    milliseconds, it rises by itself that long after the vehicle has come."""
    piece = _piece(level, "stone", "control_stone", ui="joystick", ui_type="controller_joystick", ext_direction=1)
    ground = level.y(x)
    middle = ground - BOULDER.height / 2 + 10
    top = piece.mark(x, middle - GATE_LIFT, name="stone_top")
    boulder = piece.sprite(BOULDER, x, middle, name="stone_boulder", body=static())
    focus = piece.mark(x - 300, ground - 400, name="stone_focus")
    lift = do.move_to(goal=top, x=False, speed=0, onComplete=_release())
    boulder.on_load(do.prop(ext_id="1")).on("onPlayerTrigger", lift)
    _give_way(_offer(level, piece, x, focus), piece, give_way, _rising(boulder, top))
    return piece


def _deck(piece, art_, x, y, name):
    """A platform that the vehicle drives onto, moved by the game."""
    half = art_.width / 2 - 10
    deck = piece.part(name, (x, y), static(box(x, y, 2 * half, DECK_THICKNESS), friction=1, group=WORKS))
    deck.sprite(art_, x, y)
    return deck


DECK_THICKNESS = 50


BY_ITSELF = 300
"""How fast, in units a second, a platform or a ferry that gives way goes by itself: as fast as a button sends it."""


def _carry(piece, zone, deck, goal, speed, arrival, give_way, **axes):
    """The controller's first touch ties the vehicle to the platform `deck` and moves it to `goal` at `speed` (0 for
    one that a crank drives), and `arrival` follows. With `give_way` milliseconds, a platform that has not arrived that
    long after the vehicle came aboard at `zone` goes there by itself, and the controls come back as they would."""
    waiting, by_itself = f"{piece.name}_waiting", f"{piece.name}_by_itself"

    def run(speed):
        arrive = [do.set(**{waiting: "false"}), *arrival]
        return [do.bind(target=deck), do.move_to(target=deck, goal=goal, speed=speed, onComplete=arrive, **axes)]

    deck.on("onPlayerTrigger", *run(speed))
    if give_way:
        # An `if` cannot hold the motion's own list, so the motion waits behind an event.
        zone.on_vehicle(do.set(**{waiting: "true"}),
                        do.event_register(event=by_itself, once=True, listener=run(max(speed, BY_ITSELF))))
        go = do.event_dispatcher(event=by_itself)
        _give_way(zone, piece, give_way, do.if_(cond=[f"${waiting}==true"], order=[go]))


def _well_lift(level, name, script, left, rise, ext_id, speed, on_top, give_way, **options):
    """A platform in a well at `left` that the game raises to the ground `rise` higher, with the vehicle tied to it;
    `on_top(deck)` gives the actions for its arrival. Returns the piece."""
    piece = _piece(level, name, script, **options)
    y = level.y(left)
    x = left + art.DECK.width / 2
    level.behind.sprite(art.MAST, left + 60, y - art.MAST.height / 2 + 40)
    deck = _deck(piece, art.DECK, x, y + DECK_THICKNESS / 2, f"{name}_deck")
    top = piece.mark(x, y + DECK_THICKNESS / 2 - rise, name=f"{name}_top")
    focus = piece.mark(x, y - rise / 2 - 200, name=f"{name}_focus")
    deck.on_load(do.prop(ext_id=ext_id))
    zone = _aboard(piece, x, y, focus, f"{name}_zone")
    _carry(piece, zone, deck, top, speed, on_top(deck), give_way, x=False)
    return piece


def elevator(level, left, rise, give_way=None):
    """A platform in a well that the up button raises to the ground `rise` higher. The controller goes as soon as the
    platform is up, and the camera with the controls a moment later. With `give_way` milliseconds, it goes up by
    itself that long after the vehicle has come aboard."""
    return _well_lift(level, "elevator", "control_elevator", left, rise, "up", BY_ITSELF,
                      lambda deck: [do.unbind(target=deck), do.mini_game_excute(), *_release()], give_way,
                      ui="up", ui_type="controller_base")


BOW_ROOM = 250
"""How far from a platform's front end the vehicle's nose stops: a large vehicle is then aboard from end to end."""


def _aboard(piece, x, y, focus, name, length=art.DECK.width):
    """A zone at the front of the platform at x: once the vehicle's nose is there, the camera turns to the piece and
    the game starts. The vehicle stays loose, so that the platform can carry it."""
    zone = piece.mark(x + length / 2 - BOW_ROOM, y - 300, (100, 600), name=name, body=sensor())
    return zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False, stop_car=False))


def cable_car(level, left, right, give_way=None):
    """A platform that hangs from a cable over the gap from `left` to `right`; a crank hauls it over with the vehicle
    on it. The cable car's crank pulls twice as hard as a plain one. With `give_way` milliseconds, it sets off by itself
    that long after the vehicle has come aboard."""
    piece = _piece(level, "cable_car", "control_cable_car", ui="joystick", ui_type="controller_joystick")
    y = level.y(left)
    x = left + art.DECK.width / 2 + 10
    far = right - art.DECK.width / 2 - 10
    deck = _deck(piece, art.DECK, x, y + DECK_THICKNESS / 2, "cable_car_deck")
    deck.sprite(art.HANGER, x, y - art.HANGER.height / 2 + 10)
    pulley = piece.mark(x, y - art.HANGER.height + 30, (20, 20), name="cable_car_pulley")
    posts = [piece.mark(post, y - art.HANGER.height - 40, (20, 20), name=f"cable_car_post{index}")
             for index, post in enumerate((left - 200, right + 200))]
    rope(posts[0], pulley, posts[1], texture="cable")
    for post in (left - 200, right + 200):
        level.behind.sprite(art.MAST, post, y - art.MAST.height / 2 + 40)
    goal = piece.mark(far, y + DECK_THICKNESS / 2, name="cable_car_goal")
    focus = piece.mark((left + right) / 2, y - 300, name="cable_car_focus")
    deck.on_load(do.prop(ext_id="1"))
    zone = _aboard(piece, x, y, focus, "cable_car_zone")
    _carry(piece, zone, deck, goal, 0, [do.unbind(target=deck), *_release()], give_way, y=False)
    return piece


def lift_with_lights(level, left, rise, give_way=None):
    """A platform in a well that a crank winds up, with a red light that turns green once it is at the top. With
    `give_way` milliseconds, it goes up by itself that long after the vehicle has come aboard."""
    # At the top the game itself frees the vehicle and hands the controls back, and the camera goes back with them.
    arrived = [do.set(elevator_stop="true"), do.audio(name="car_bell"),
               do.event_dispatcher(game="root", event="game_car_control_began"), do.game_camera_transform(resume=True)]
    piece = _well_lift(level, "crank_lift", "control_joystick_elevator", left, rise, "elevator", 0,
                       lambda deck: arrived, give_way, ui="crank_lift", ui_type="controller_joystick")
    lamp_x, lamp_y = left + art.DECK.width + 160, level.y(left) - rise - 560
    piece.sprite(art.LAMP_POST, lamp_x, lamp_y + art.LAMP_POST.height / 2 - 60)
    red = piece.sprite(art.RED_LAMP, lamp_x, lamp_y, name="crank_lift_red")
    green = piece.sprite(art.GREEN_LAMP, lamp_x, lamp_y, name="crank_lift_green", hidden=True)
    red.on_load(do.prop(ext_id="light_red"))
    green.on_load(do.prop(ext_id="light_green"))
    return piece


def ferry(level, left, right):
    """A ferry over the water from `left` to `right`, steered with a wheel. It berths by itself where its bow meets
    the far quay: a gangway drops, the vehicle is let go and the controls come back. A ferry that has not berthed
    `PATIENCE` after the vehicle came aboard sails over by itself."""
    piece = _piece(level, "ferry", "boat_transport_car", ext_typename="controller_steer", ext_ui="steering_wheel")
    y = level.y(left)
    half = art.BOAT_LENGTH / 2
    x = left + half + 10
    boat = piece.part("ferry_boat", (x, y), static(box(x, y + DECK_THICKNESS / 2, 2 * half, DECK_THICKNESS),
                                                   friction=1, group=WORKS))
    boat.sprite(art.BOAT, x, y)
    bow = x + half
    messenger = piece.mark(bow + 20, y + 120, (60, 120), name="ferry_messenger",
                           body=dynamic(sensor=True, gravity_scale=0, density=.01))
    messenger.on_load(do.prop(ext_id="MESSENGER"))
    gangway = piece.sprite(art.GANGWAY, right - 60, y + 10, name="ferry_gangway", body=sensor(friction=1))
    gangway.on_load(do.prop(ext_id="block"))
    berth = piece.mark(right - half - 10, y, name="ferry_berth")
    quay_at = (right + 20, y + 200, (40, 300))
    focus = piece.mark((left + right) / 2, y - 300, name="ferry_focus")
    sail = do.move_to(target=boat, goal=berth, y=False, speed=0)
    aboard = [do.bind(target=boat), do.bind(target=messenger, obj2=boat)]
    boat.on_load(do.prop(ext_id="1")).on("onPlayerTrigger", sail, *aboard)
    zone = _aboard(piece, x, y, focus, "ferry_zone", art.BOAT_LENGTH)

    # Nobody waits for ever. The piece's own landing lies where the level's quay lies, so that the messenger meets
    # both at once, and a ferry that has berthed is left alone.
    landing = piece.mark(*quay_at, name="ferry_landing", body=static(friction=0))
    landing.on_contact(messenger, do.set(ferry_afloat="false"))
    by_itself = do.if_(cond=["$ferry_afloat==true"],
                       order=[*aboard, do.move_to(target=boat, goal=berth, y=False, speed=BY_ITSELF)])
    zone.on_vehicle(do.set(ferry_afloat="true"))
    _give_way(zone, piece, PATIENCE, by_itself)

    # The quay is the level's: the ferry learns of it when the vehicle comes to the landing stage.
    quay = level.behind.mark(*quay_at, name="ferry_quay", body=static(friction=0))
    level.zone(left - 400).on_vehicle(do.stop_npc_car(id=piece.name, trigger="quay", target=quay))
    return piece


SHOT_FLIGHT = 700
"""How long, in milliseconds, a cannon ball takes to reach the crates."""
CRATES_FLYING = 1500
"""How long the crates fly apart before they are gone."""


CANNON_VIEW = 1200
"""How far before the crates the camera looks at the cannon: the vehicle at the zone and the crates are then both in
sight, on the narrowest screen too."""
CANNON_HINT_LIFT, CANNON_HINT_SCALE = 110, 1.3
"""How far above the cannon's ball and its mouth the arrows that show the child the way stand, and their size."""


def cannon(level, x, give_way=None):
    """Crates piled across the road, and a cannon beside it with its ball lying by. The child drags the ball into the
    cannon's mouth; the cannon fires, the crates fly apart and the road is free. With `give_way` milliseconds, the ball
    rolls in by itself that long after the vehicle has come.

    As the controls go, an arrow points at the ball, and once the ball has left its place, at the mouth. The camera
    looks from the vehicle to the crates."""
    piece = _piece(level, "cannon", "cannon")
    ground = level.y(x)
    gun_x = x - 550
    piece.sprite(art.CANNON, gun_x, ground - art.CANNON.height / 2 + 30, name="cannon_gun")
    mouth_x, mouth_y = gun_x + 215, ground - 305
    bomb_x, bomb_y = x - 1000, ground - art.CANNON_BALL.height / 2 + 6
    bomb = piece.sprite(art.CANNON_BALL, bomb_x, bomb_y, name="cannon_bomb",
                        body=dynamic(circle(0, 0, 56), density=.5,
                                     category=DEBRIS, friction=.8))
    bomb.on_load(do.prop(ext_id="bomb"), do.draggable())
    shot = piece.sprite(art.CANNON_BALL, mouth_x, mouth_y, name="cannon_shot", hidden=True,
                        body=dynamic(circle(0, 0, 56), sensor=True, gravity_scale=0))
    crates = [piece.sprite(CRATE, x + dx, ground - CRATE.height * (row + .5), name=f"cannon_crate{index}",
                           body=static(category=DEBRIS, bounce=.3))
              for index, (dx, row) in enumerate([(-90, 0), (90, 0), (0, 1)])]
    barricade = piece.mark(x - 200, ground - 300, (60, 600), name="cannon_barricade", body=static(friction=0))
    rng = random.Random(x)
    kicks = [[do.physic_to_dynamic(target=crate, delay=SHOT_FLIGHT),
              do.set_velocity(target=crate, delay=SHOT_FLIGHT + 20,
                              **{key: rng.randint(*span) for key, span in SCATTER_SPEEDS.items()}),
              do.prop(target=crate, visible=False, delay=SHOT_FLIGHT + CRATES_FLYING)]
             for crate in crates]
    mouth = piece.sprite(art.MUZZLE, mouth_x, mouth_y, name="cannon_mouth", body=sensor(box(0, 0, 200, 200)))
    mouth.on_load(do.prop(ext_id="bomb_bounds")).on_contact(bomb, do.mini_game_excute())
    hints = [jobs.pointer(level, at_x, top - CANNON_HINT_LIFT, scale=CANNON_HINT_SCALE, layer=piece, hidden=True,
                          name=f"cannon_{name}_hint")
             for name, at_x, top in (("ball", bomb_x, bomb_y - art.CANNON_BALL.height / 2),
                                     ("mouth", mouth_x, mouth_y - art.MUZZLE.height / 2))]
    home = piece.mark(bomb_x, bomb_y, (300, 300), name="cannon_bomb_home", body=sensor())
    home.on_contact_end(bomb, hide(hints[0]), show(hints[1]))
    fire = [hide(*hints), do.audio(name="car_g_tnt_explode1"), do.prop(target=shot, visible=True),
            do.set_velocity(target=shot, x=round((x - mouth_x) * 1000 / SHOT_FLIGHT), y=0),
            do.prop(target=shot, visible=False, delay=SHOT_FLIGHT), do.remove(target=barricade, delay=SHOT_FLIGHT),
            do.audio(name="car_wood_break", delay=SHOT_FLIGHT), kicks,
            do.mini_game_stop(delay=SHOT_FLIGHT), do.game_camera_transform(resume=True, delay=SHOT_FLIGHT + 800)]
    fired = _once(piece, "cannon_fired", fire)
    mouth.on("onPlayerTrigger", fired)
    focus = piece.mark(x - CANNON_VIEW, ground - 500, name="cannon_focus")
    zone = piece.mark(x - 1300, ground - 300, (100, 600), name="cannon_zone", body=sensor())
    zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False, onComplete=[do.enable_drag()]),
                    show(hints[0]))
    loaded = [do.disable_drag(), do.physic_to_static(target=bomb), do.prop(target=bomb, visible=False, sensor=True)]
    _give_way(zone, piece, give_way, *loaded, fired)
    return piece


TRUCK_SIZE = (1000, 420)
"""The room that the NPC lorry takes, with its wheels on the ground at the left end."""


def lorry(level, x, goal, give_way=None):
    """A lorry parked across the road with its tipper empty, and two crates beside it. The child drags the crates
    onto its back; once both are there it drives off, out of sight, and parks at `goal`. With `give_way`
    milliseconds, it drives off by itself that long after the vehicle has come, for a child who only holds the go
    pedal, and takes the crates with it."""
    piece = _piece(level, "lorry", "transport_objects")
    ground = level.y(x)
    width, height = TRUCK_SIZE
    truck = piece.mark(x + width / 2, ground - height / 2, TRUCK_SIZE, name="lorry_truck")
    far = piece.mark(goal, ground - 200, name="lorry_goal")
    # In the vehicles' own collision group, so that where it parks it is in nobody's way.
    truck.on_load(do.prop(ext_id="truck_body"), do.npc_car(id=2, groupIndex=-1))
    bed = piece.mark(x + 180, ground - 330, (300, 500), name="lorry_bed", body=sensor())
    crates = [piece.sprite(CRATE, x - 700 + 220 * index, ground - CRATE.height / 2, name=f"lorry_crate{index}",
                           body=dynamic(density=.3, friction=.8))
              for index in range(2)]
    for crate in crates:
        # A crate held over the tipper counts as loaded, wherever it is let go.
        crate.on_load(do.prop(ext_id="object")).on_contact(bed, do.counter(id=bed.name, delta=1),
                                                             do.audio(name="car_g_ok"))
    arrow = piece.sprite(art.ARROW, x + 180, ground - 560, name="lorry_arrow")
    # It leaves once, whichever comes first: the last crate or the give-way.
    loaded = piece.mark(x + width / 2, ground - 100, name="lorry_loaded")
    loaded.on_count(1, do.prop(target=arrow, visible=False), do.disable_drag(), do.audio(name="car_horn"),
                    do.npc_car(target=truck, status="start", goal=far), do.mini_game_excute(delay=300))
    bed.on_count(len(crates), do.counter(id=loaded.name, delta=1))
    end = piece.mark(x + width / 2, ground - 600, name="lorry_end")
    end.on_load(do.prop(ext_id="MINI_GAME_END")).on("onPlayerTrigger", do.audio(name="car_bell"))
    focus = piece.mark(x - 100, ground - 500, name="lorry_focus")
    zone = piece.mark(x - 1300, ground - 300, (100, 600), name="lorry_zone", body=sensor())
    zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False, onComplete=[do.enable_drag()]))
    _give_way(zone, piece, give_way, do.counter(id=loaded.name, delta=1))
    return piece


PATIENCE = 10000
"""Milliseconds after which a lorry that the child has not driven drives by itself, slowly."""
CARRIER_DEPTH = art.CARRIER_HEIGHT + art.CARRIER_WHEEL
"""How far below its banks the floor of a car carrier's trench lies: its deck is then level with them."""
CARRIER_SPEED = 420
"""Of its wheels at the slider's far end, in degrees a second."""
CARRIER_VIEW = -.3
"""How far the camera draws back, to show the trench from bank to bank."""


def car_carrier(level, left, right):
    """A car carrier in a trench from `left` to `right`, its deck level with the banks. The vehicle drives on over the
    tailgate, which then swings up behind it; the slider drives the carrier over, and at the far bank the tailgate
    swings down again and the vehicle drives off over the cab."""
    piece = _piece(level, "car_carrier", "car_transport_car", ext_typename="controller_slider_stick",
                   ext_ui="slider_stick", ext_speed=CARRIER_SPEED)
    y, half = level.y(left - 10), art.CARRIER_LENGTH / 2
    x = left + half + 10
    middle = y + art.CARRIER_HEIGHT / 2
    cab_left = x + half - 360
    # The bumper meets the far bank low down, where it does not tip the carrier over.
    bumper = art.CARRIER_BUMPER
    truck = piece.part("car_carrier_truck", (x, middle), static(
        box(x, y + 28, art.CARRIER_LENGTH, 56), box(cab_left + (330 + bumper) / 2, y + 160, 330 + bumper, 180),
        box(x - 10, y + 195, art.CARRIER_LENGTH - 160, 50), friction=1))
    truck.sprite(art.CARRIER, x, middle)
    truck.on_load(do.prop(ext_id="truck_body"))
    axle_y = y + art.CARRIER_HEIGHT
    # Heavy wheels far apart, which slide rather than tip the carrier over when the game brakes them hard.
    for index, wheel_x in enumerate(x + dx for dx in art.CARRIER_AXLES):
        wheel = piece.sprite(art.CARRIER_TYRE, wheel_x, axle_y, name=f"car_carrier_wheel{index}",
                             body=dynamic(circle(0, 0, art.CARRIER_WHEEL), density=5, friction=.5))
        wheel.on_load(do.prop(ext_id="wheel"))
        # On stiff axles, so that the deck stays level with the banks.
        piece.pivot(truck, wheel, torque=1e5, name=f"wheel_joint{index}")
    # The tailgate lies open over the gap to the bank, hinged on the deck's back edge: -1.5 degrees to the game.
    hinge = (x - half, y)
    length = art.TAILGATE.width - 20
    gate = piece.sprite(art.TAILGATE, hinge[0] - length / 2, y - 20, name="car_carrier_tailgate",
                        body=static(box(0, 0, length, 36), density=.5, friction=1, group=WORKS))
    gate.on_load(do.prop(ext_id="stick", ext_angle=-1.5))
    piece.pivot(gate, truck, (hinge[0], y - 20), torque=1e6, limits=(-104, 8), name="stick_joint")
    piece.mark(hinge[0], y - 90, name="car_carrier_gate_top")
    drive = piece.mark(x, y - 400, name="car_carrier_drive")
    drive.on_load(do.prop(ext_id="1"))
    focus = piece.mark((left + right) / 2, y - 200, name="car_carrier_focus")
    zone = piece.mark(x + half - BOW_ROOM, y - 300, (100, 600), name="car_carrier_zone", body=sensor())
    # Nobody waits for ever: a carrier that has not come over drives over by itself.
    by_itself = do.if_(cond=["$carrying==true"], delay=PATIENCE,
                       order=[do.lh_joint_ctrl(pattern="wheel_joint", motorSpeed=f"float#{CARRIER_SPEED / 2}")])
    zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False, scale=CARRIER_VIEW, stop_car=False),
                    do.bind(target=truck), do.set(carrying="true"), by_itself)
    # Where the vehicle's nose is when the deck meets the far bank, less the way that the carrier takes to stop.
    arrive = piece.mark(right - BOW_ROOM - 100, y - 300, (100, 600), name="car_carrier_arrive", body=sensor())
    arrive.on_vehicle(do.set(carrying="false"), do.unbind(target=truck), do.audio(name="car_bell"),
                      do.mini_game_stop())
    return piece


TOW_HEIGHT = 130
"""Of the tow bar above the road."""
TOW_LIFT = -40
"""The tow bar's angle to the game as it lies: the game lifts it to -20 degrees to let the vehicle go."""


def tow_truck(level, x, stop):
    """A tow truck on the road with its rear at x, which pulls the vehicle behind it as fast as the slider says. At
    `stop` it halts, lifts its tow bar and lets the vehicle go, which then drives on past it. The vehicle's wheels stay
    braked while it is towed, so the road must be flat."""
    piece = _piece(level, "tow", "car_transport_car2", ext_typename="controller_slider_stick", ext_ui="slider_stick")
    ground = level.y(x)
    width, height = TRUCK_SIZE
    # The vehicle passes through the truck as through any vehicle of its own, so that it is never in the way.
    truck = piece.mark(x + width / 2, ground - height / 2, TRUCK_SIZE, name="tow_truck")
    truck.on_load(do.prop(ext_id="truck_body"), do.npc_car(id=2, groupIndex=-1))
    unseen = {"sensor": True, "gravity_scale": 0, "category": DEBRIS, "mask": 0}
    hitch = piece.mark(x + 10, ground - TOW_HEIGHT, (30, 30), name="tow_hitch", body=dynamic(density=.5, **unseen))
    length = art.TOW_BAR_LENGTH
    bar = piece.sprite(art.TOW_BAR, x + 10 - length / 2 + 16, ground - TOW_HEIGHT, name="tow_bar",
                       body=dynamic(box(0, 0, length, 32), density=.5, **unseen))
    bar.on_load(do.prop(ext_id="stick", ext_angle=TOW_LIFT))
    piece.pivot(bar, hitch, hitch.at, torque=1e6, name="stick_joint")
    drive = piece.mark(x + width / 2, ground - 600, name="tow_drive")
    drive.on_load(do.prop(ext_id="1")).on("onPlayerTrigger", do.npc_car(target=truck, status="control"))
    # The vehicle stops with its nose at the hook; the camera then rides along with the truck.
    zone = piece.mark(x - length - 10, ground - 300, (100, 600), name="tow_zone", body=sensor())
    # Nobody waits for ever: a truck that has not come by then sets off by itself.
    # A truck that the slider has paused sets off again only once it has stopped.
    by_itself = do.if_(cond=["$towing==true"], delay=PATIENCE,
                       order=[do.npc_car(target=truck, status="stop"), do.npc_car(target=truck, status="control")])
    zone.on_vehicle(do.bind(target=hitch, obj2=truck),
                    do.game_camera_transform(target=hitch, auto_scale=False, scale=CARRIER_VIEW, stop_car=False),
                    do.set(towing="true"), by_itself)
    top = level.y(stop)
    arrive = piece.mark(stop, top - 300, (100, 600), name="tow_arrive", body=sensor())
    arrive.on_vehicle(do.set(towing="false"), do.audio(name="car_horn"), do.mini_game_stop())
    return piece


LORRY_BED_MIDDLE = 265
"""From the back of the NPC lorry to the middle of its tipper."""
MAGNET_SPEED = 500
MAGNET_PATIENCE = 45000
"""Milliseconds after which the box floats onto the lorry by itself, and the lorry drives off."""


def magnet_lorry(level, x, goal, gone=None):
    """A box at x, a magnet over it on a gantry, and a lorry beside it. The buttons take the magnet down and up, and
    switch it on and off: on, it pulls the box up to itself and holds it; off, it lets go. Once the box is on the
    lorry, the lorry drives off towards `goal`, out of sight, and the event `gone` of the level's game follows."""
    piece = _piece(level, "magnet_lorry", "car_transport_box", ui_type="controller_base", ui="magnet")
    ground = level.y(x)
    over = x + art.MAGNET_SPAN
    unseen = {"category": DEBRIS, "mask": 0}
    high, low = ground - art.MAGNET_TOP, ground - art.BOX.height - 40 - art.MAGNET.height / 2
    spots = {name: piece.mark(spot_x, y, (20, 20), name=f"magnet_lorry_{name}")
             for name, spot_x, y in (("up", x, high), ("down", x, low), ("over", over, high))}
    beam_y = high - art.GANTRY_HEADROOM
    level.behind.sprite(art.GANTRY, (x + over) / 2, ground - art.GANTRY.height / 2 + 20)
    trolley = piece.sprite(art.TROLLEY, x, beam_y + 70, name="magnet_lorry_trolley", body=static(sensor=True, **unseen))
    magnet = piece.sprite(art.MAGNET, x, high, name="magnet_lorry_magnet", body=static(**unseen))
    magnet.on_load(do.prop(ext_id="magnet"))
    for picture, ext_id in ((art.MAGNET_YELLOW, "light_yellow"), (art.MAGNET_GREEN, "light_green")):
        light = piece.sprite(picture, x, high, name=f"magnet_lorry_{ext_id}", hidden=True,
                             body=dynamic(sensor=True, gravity_scale=0, density=.1, **unseen))
        light.on_load(do.prop(ext_id=ext_id))
        piece.weld(magnet, light)
    rope(trolley, magnet, texture="cable")
    box = piece.sprite(art.BOX, x, ground - art.BOX.height / 2, name="magnet_lorry_box",
                       body=dynamic(density=.5, friction=.8))
    box.on_load(do.prop(ext_id="box"))

    def across(to, then=()):
        return [do.move_to(target=trolley, goal=spots[to], y=False, speed=MAGNET_SPEED),
                do.move_to(target=magnet, goal=spots[to], y=False, speed=MAGNET_SPEED, onComplete=list(then))]

    buttons = {"lower": across("up", [do.move_to(target=magnet, goal=spots["down"], x=False, speed=MAGNET_SPEED)]),
               "raise": [do.move_to(target=magnet, goal=spots["up"], x=False, speed=MAGNET_SPEED,
                                    onComplete=across("over"))],
               "grab": [do.set(open="true", get_box="ready")],
               "drop": [do.set(open="false", get_box="false"), do.mini_game_excute(signal="release")]}
    for index, (ext_id, actions) in enumerate(buttons.items()):
        piece.mark(x - 300 + 100 * index, ground - 1500, name=f"magnet_lorry_{ext_id}").on_load(
            do.prop(ext_id=ext_id)).on("onPlayerTrigger", *actions)

    width, height = TRUCK_SIZE
    truck = piece.mark(over - LORRY_BED_MIDDLE + width / 2, ground - height / 2, TRUCK_SIZE, name="magnet_lorry_truck")
    truck.on_load(do.prop(ext_id="truck_body"), do.npc_car(id=2, groupIndex=-1))
    far = piece.mark(goal, ground - 200, name="magnet_lorry_goal")
    bed = piece.mark(over, ground - 300, (360, 200), name="magnet_lorry_bed", body=sensor())
    box.on_contact(bed, do.counter(id=bed.name, delta=1))
    bed.on_count(1, do.audio(name="car_horn"), do.npc_car(target=truck, status="start", goal=far),
                 do.mini_game_excute(delay=300))
    end = piece.mark(over, ground - 700, name="magnet_lorry_end")
    end.on_load(do.prop(ext_id="MINI_GAME_END")).on("onPlayerTrigger", do.audio(name="car_bell"),
                                                    gone and do.event_dispatcher(event=gone, game="root"))

    # Nobody waits for ever: the box floats onto the lorry by itself.
    drop_spot = piece.mark(over, ground - 600, (20, 20), name="magnet_lorry_drop_spot")
    float_over = do.move_to(target=box, goal=drop_spot, y=False, speed=MAGNET_SPEED,
                            onComplete=[do.remove_joint(target=box), do.physic_to_dynamic(target=box)])
    patience = much_later(MAGNET_PATIENCE, "magnet_lorry_patience", [
        do.set(open="false", get_box="false"), do.mini_game_excute(signal="release"),
        do.move_to(target=box, goal=drop_spot, x=False, speed=MAGNET_SPEED, delay=100, onComplete=[float_over])])
    focus = piece.mark((x + over) / 2, ground - 450, name="magnet_lorry_focus")
    zone = piece.mark(x - 900, ground - 300, (100, 600), name="magnet_lorry_zone", body=sensor())
    zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False, scale=CARRIER_VIEW, onComplete=patience))
    return piece
