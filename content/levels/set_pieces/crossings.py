"""Ways over: a see-saw, bridges that give or swing, and a roller coaster."""
import math

from places import soils
from props import gadgets
from props.docks import BRIDGE_TOWER
from props.fair import STILT
from scenes import box, circle, do, dynamic, polygon, sensor
from scenes.geometry import add, turned

from ..template import WORKS
from .toys import button

LINK_MASS = 16  # kilograms; lighter links stretch under a truck
LINK_THICKNESS = 44
LINK_TUCK = 110  # how far a link's ends slope away under its neighbours, so that no seam can catch a bucket's tooth
UNITS_PER_METRE = 160
RAISED_ANGLE = 68
SWING_SPEED = 34
STILT_PITCH = 420


def _anchor(level, point):
    return level.behind.mark(*point, (20, 20), name=level.fresh_name("anchor"), body=sensor())


def see_saw(level, x):
    """On level ground. A weight in its near end always brings that down again."""
    half, pivot = gadgets.SEE_SAW_LENGTH / 2, level.above(x, gadgets.SEE_SAW_HEIGHT - 24)
    tilt = math.degrees(math.asin((gadgets.SEE_SAW_HEIGHT + 6) / half))
    body = dynamic(polygon(gadgets.SEE_SAW_OUTLINE), circle(-half * .6, 24, 20, density=14), density=2, friction=1,
                   bounce=0, angular_damping=1.5, group=WORKS)
    level.decorate(gadgets.FULCRUM, x)
    plank = level.behind.sprite(gadgets.SEE_SAW, *add(pivot, turned((0, -24), -tilt)), angle=-tilt, body=body)
    level.pivot(_anchor(level, pivot), plank, pivot, limits=(0, 2 * tilt))
    level.zone(x + 350).on_vehicle(do.audio(name="car_creak"), always=True)
    return plank


def hinged_bridge(level, left, right, arts, link_length, sag):
    """A chain of pictures between two banks, which gives under the vehicle. Their tops lie along their middles."""
    (x0, y0), (x1, y1) = level.above(left), level.above(right)
    count = round((right - left) / link_length)
    hinges = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)) for t in
              (index / count for index in range(count + 1))]
    chain = [_anchor(level, hinges[0])]
    for index, (a, b) in enumerate(zip(hinges, hinges[1:])):
        length = math.dist(a, b)
        top, base = length / 2, length / 2 + LINK_TUCK
        outline = polygon([(-top, 0), (top, 0), (base, LINK_THICKNESS), (-base, LINK_THICKNESS)])
        body = dynamic(outline, friction=1, bounce=0, group=WORKS, linear_damping=1.5, angular_damping=3,
                       density=LINK_MASS * UNITS_PER_METRE ** 2 / ((top + base) * LINK_THICKNESS))
        chain.append(level.behind.sprite(arts[index % len(arts)], (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, body=body,
                                         angle=math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    chain.append(_anchor(level, hinges[-1]))
    for a, b, hinge in zip(chain, chain[1:], hinges):
        level.pivot(a, b, hinge)
    return chain[1:-1]


def plank_bridge(level, left, right):
    """Planks with a hand rope, which creak."""
    planks = hinged_bridge(level, left, right, [gadgets.SLAT], gadgets.SLAT_LENGTH, sag=(right - left) * .035)
    for plank in planks[1::4]:
        plank.on_vehicle(do.audio(name="car_creak"))
    level.decorate(gadgets.BRIDGE_POST, left - 20, right + 20)
    return planks


def drawbridge(level, left, button_x=None):
    """Two raised leaves over a gap of twice their length. Returns the actions that lower them, which a button in the
    road runs if there is one."""
    length, y, lower = gadgets.LEAF_LENGTH, level.y(left), [do.audio(name="car_bell"), do.audio(name="car_creak")]
    for x, side in ((left, 1), (left + 2 * length, -1)):
        level.decorate(BRIDGE_TOWER, x - side * 170)
        body = dynamic(box(0, 30, length - 4, 60), density=20, friction=1, bounce=0, group=WORKS, gravity_scale=0)
        angle = -side * RAISED_ANGLE
        leaf = level.behind.sprite(gadgets.BRIDGE_LEAF, *add((x, y), turned((side * length / 2, 0), angle)),
                                   angle=angle, body=body)
        hinge = level.pivot(_anchor(level, (x, y)), leaf, (x, y), limits=sorted((0, -angle)), torque=1e6,
                            name=level.fresh_name("leaf_hinge"))
        lower.append(do.lh_joint_ctrl(pattern=f"^{hinge.name}$", motorSpeed=f"float#{side * SWING_SPEED}"))
    if button_x is not None:
        button(level, button_x, lower)
    return lower


def coaster(level, controls):
    """Rails on stilts, which must begin and end on the ground. Whatever is placed by x afterwards lands on them."""
    rails = level.road.track(soils.RAILS, controls)
    feet = [level.above(x) for x in range(controls[0][0], controls[-1][0], STILT_PITCH)]
    level.grounds.append(rails)
    heads = [level.above(x, -40) for x, _ in feet]
    stilts = level.scenery.group()
    for index, (foot, head) in enumerate(zip(feet, heads)):
        if foot[1] - head[1] < 60:
            continue
        for other in heads[index - 1], heads[min(index + 1, len(heads) - 1)]:
            stilts.beam(STILT, foot, other, scale=(1, .45))
        stilts.beam(STILT, foot, head)
    return rails
