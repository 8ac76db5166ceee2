"""Platforms that carry the vehicle: a lift, a ferry, or anything else with a flat back."""
from props.docks import LIFT_DECK, RAM
from scenes import do, polygon, sensor, static
from scenes.geometry import add

from ..template import WALL_HEIGHT, WORKS

DECK_LENGTH = 1700
DECK_THICKNESS, BEVEL = 70, 24
END_ZONE = 150
SEAT = 330
"""How far along the deck every vehicle that rides it has some part: the place to aim coins at."""
SETTLING_TIME = 500


def ride(level, art, left, y, legs, *, sound, speed=480, name="ride", on_start=(), on_arrival=()):
    """A deck that waits at height y, from `left` on. Once the vehicle is aboard it travels each (dx, dy) of `legs`.

    The deck lies along the middle of `art`. For the journey the controls go and the vehicle is tied down; afterwards
    a wall keeps it from backing off. Returns the deck, a part to which more pictures can be added.
    """
    right = left + DECK_LENGTH
    shape = polygon([(left - BEVEL, y + BEVEL / 2), (left, y), (right, y), (right + BEVEL, y + BEVEL / 2),
                     (right, y + DECK_THICKNESS), (left, y + DECK_THICKNESS)])
    deck = level.behind.part(name, (left + DECK_LENGTH / 2, y), static(shape, density=60, friction=1, bounce=0,
                                                                       group=WORKS))
    deck.sprite(art, *deck.at)

    stops = [deck.at]
    for leg in legs:
        stops.append(add(stops[-1], leg))
    wall = level.behind.mark(stops[-1][0] - DECK_LENGTH / 2 - 50, stops[-1][1] - WALL_HEIGHT / 2, (100, WALL_HEIGHT),
                             body=sensor(friction=0))
    journey = [do.audio(name=sound, stop=True, fadeout=300), do.audio(name="car_bell"), do.unbind(obj1=deck),
               do.prop(target=wall, sensor=False), do.enable_ctrl(), on_arrival]
    for stop in reversed(stops[1:]):
        journey = do.move_to(target=deck, goal=level.behind.mark(*stop), speed=speed, onComplete=journey,
                             delay=SETTLING_TIME if stop == stops[1] else None)

    # A vehicle is aboard when its tail has passed the stern, or else when its nose reaches the bow. The bow alone
    # would not do: a machine's arm sets nothing off, and may hold the nose away from it.
    stern, bow = (level.behind.mark(x, y - WALL_HEIGHT / 2, (END_ZONE, WALL_HEIGHT), body=sensor())
                  for x in (left + END_ZONE / 2, right - END_ZONE / 2))
    set_off = [do.disable_ctrl(), on_start, do.bind(obj1=deck, delay=SETTLING_TIME),
               do.audio(name=sound, loops=-1, delay=SETTLING_TIME), journey]
    stern.on_vehicle_gone(do.remove(target=bow), set_off, side="right")
    bow.on_vehicle(do.remove(target=stern), set_off)
    return deck


def lift(level, left, rise, **options):
    """A hydraulic lift in a gap of DECK_LENGTH. The ground beyond it lies `rise` higher."""
    y = level.y(left)
    deck = ride(level, LIFT_DECK, left, y, [(0, -rise)], sound="car_m_crane1", speed=300, name="lift", **options)
    rams = deck.backmost()
    for shift in (-200, 200):
        rams.sprite(RAM, deck.at[0] + shift, y + 100 + rise / 2, size=(RAM.width, rise))
    return deck
