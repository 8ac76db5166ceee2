"""What carries somebody up: the scissor lift and the fire brigade's ladder."""
import math

import kit
from kit import INK, RED, SILVER, STEEL, WHITE, YELLOW, bolt, faces, hazard_stripes, tube
from scenes import between, box

from ..arms import turret_boom
from ..carriers import lorry
from ..ironwork import IRON, casing, hose, limb, limb_shape, pin
from ..look import Look
from ..rig import Rig, feeler

BAR_LENGTH = 540
FOLDED, UNFOLDED = 9, 52  # the bars' slope, in degrees
RAIL_HEIGHT = 140


def _basket(centre, floor, width, rider, stripes):
    """The rider stands at the rear, and leaves the front to a passenger."""
    left, right, top = centre - width / 2, centre + width / 2, floor - RAIL_HEIGHT
    posts = round(width / 130)
    rails = (f"M{left + 12} {floor}V{top + 20}q0 -20 20 -20H{right - 32}q20 0 20 20V{floor}"
             + "".join(f"M{left + width * i / posts:.0f} {top}V{floor}" for i in range(1, posts)))
    person = Look.boxed(kit.at(left + 90, floor - 190, rider, 1.1), left, floor - 284, 180, 210)
    band = hazard_stripes(left, floor - 6, width, 30, 56, stripes)
    return (person + Look.boxed(tube(rails, SILVER, 12, 5), left, top - 12, width, RAIL_HEIGHT)
            + casing(left, floor - 76, width, 100, inside=band))


def _platform(rig, centre, floor, width, rider, stripes=(YELLOW, INK), extra=None):
    """It feels only along its floor, so that a passenger who is taken aboard stands in it."""
    look = _basket(centre, floor, width, rider, stripes)
    return rig.part("platform", look + extra if extra else look, box(centre, floor - 50, width, 140),
                    feeler(box(centre, floor - 10, width - 80, 80)), mass=8, platform=1)


def _bar(rig, name, start, end, color):
    centre, length, angle = between(start, end)
    bolts = "".join(bolt(x, 0, 11) for x in (0, length / 2, length))
    look = casing(-22, -21, length + 44, 42, color, 21) + Look(bolts, [])
    return rig.part(name, look.placed(start, angle), box(*centre, length, 42, angle), mass=2, origin=centre, ignore=1)


def lift():
    """The motor lifts the platform itself. The scissors follow, pinned to it and to the base at their rear ends."""
    rig = Rig("lift", lorry)
    span, rise = (BAR_LENGTH * part(math.radians(FOLDED)) for part in (math.cos, math.sin))
    rear, front, (low, middle, high) = -span / 2, span / 2, (-50 - rise * i for i in range(3))
    bolts = "".join(bolt(x, -16, 6) for x in range(-270, 280, 90))
    base = rig.mount(casing(-260, -10, 520, 60, IRON) + casing(rear - 34, -80, 68, 70, IRON, 24)
                     + hose((120, -30), (200, -90), (250, -60)) + casing(200, -84, 100, 64, radius=18)
                     + casing(-310, -34, 620, 40, STEEL, 12, bolts), box(0, -14, 620, 40))
    falling = [_bar(rig, f"falling{i}", (rear, top), (front, foot), IRON)
               for i, (top, foot) in enumerate(((middle, low), (high, middle)))]
    rising = [_bar(rig, f"rising{i}", (rear, foot), (front, top), None)
              for i, (top, foot) in enumerate(((middle, low), (high, middle)))]
    platform = _platform(rig, 0, high - 40, 620, faces.bust(faces.person(hat=faces.hard_hat())))

    for a, b, point in ((base, rising[0], (rear, low)), (rising[0], falling[1], (front, middle)),
                        (falling[1], platform, (rear, high)), (falling[0], rising[1], (rear, middle)),
                        (rising[0], falling[0], (0, low - rise / 2)), (rising[1], falling[1], (0, middle - rise / 2))):
        rig.hinge(None, a, b, point, torque=None)
    travel = 2 * (BAR_LENGTH * math.sin(math.radians(UNFOLDED)) - rise)
    rig.slide("motor1", base, platform, (front, -50), -90, (0, round(travel)))
    return rig


def _ladder(start, end):
    """Lies along the back of a limb."""
    _, length, angle = between(start, end)
    rungs = "".join(f"M{x} -92V-30" for x in range(60, round(length) - 40, 56))
    rail = f"M30 -30V-72q0 -20 20 -20H{length - 60:.0f}q20 0 20 20V-30"
    drawing = tube(rungs, SILVER, 8, 4) + tube(rail, WHITE, 11, 4)
    return Look.boxed(drawing, 20, -104, length - 50, 80).placed(start, angle)


def rescue():
    rig = Rig("rescue")
    elbow, wrist = (520, -430), (900, -260)
    boom = turret_boom(rig, [(*elbow, 38)], (-46, 16), (290, -240), _ladder((0, -110), elbow))
    spine = [(*elbow, 42), (*wrist, 28)]
    jib = rig.part("jib", _ladder(elbow, wrist) + limb(spine, stripes=False) + pin(elbow), limb_shape(spine))
    rig.hinge("motor2", boom, jib, elbow, (-62, 30))
    rider = faces.bust(faces.person(faces.SKINS[0], faces.fire_helmet(), "grin"), kit.BLUE)
    platform = _platform(rig, wrist[0] + 190, wrist[1] + 70, 360, rider, (WHITE, RED), pin(wrist))
    # The class turns this motor by the sum of the other two, so it is the jib that turns on the platform.
    rig.hinge("motor3", platform, jib, wrist)
    return rig


RIGS = [lift(), rescue()]
