"""The hammers: a chisel that points ahead, one that points down, and a boxing glove."""
import kit
from kit import CREAM, INK, RED, SILVER, block, bolt, dark, hazard_stripes, line, rect, solid, tube
from scenes import box, circle

from ..arms import digger_arm, turret_boom
from ..ironwork import CHROME, IRON, along, casing, hose, lug, pin, plate
from ..look import Look
from ..rig import GROUND, Rig, feeler, solid_shape

STROKE = 96
HOUSING_LENGTH = 320
FOOTING_HEIGHT, FOOTING_RADIUS = GROUND - 110, 60
BUMPER_RADIUS, BUFFER_LEAD = 60, 24
AIM_TORQUE = 30000  # children drive it into the wall, and it must still point there afterwards


def _housing():
    """From its pin on the origin, pointing right."""
    slots = "".join(rect(x, -26, 14, 52, INK, 7, opacity=.55) for x in (96, 126, 156))
    bolts = Look("".join(bolt(x, y) for x in (56, 196) for y in (-44, 44)), [(0, 0)])
    return (hose((20, -50), (70, -150), (160, -120), (170, -60)) + casing(HOUSING_LENGTH - 50, -42, 66, 84, IRON)
            + casing(20, -68, HOUSING_LENGTH - 40, 136, radius=24, inside=slots + hazard_stripes(226, -70, 56, 140, 50))
            + plate([(-44, -40, 34), (40, -80), (40, 80), (-44, 40, 34)], IRON) + bolts + pin((0, 0)))


def _chisel():
    """Its tip on the origin."""
    outline = kit.polygon([(-260, -24), (-70, -24), (0, 0, 8), (-70, 24), (-260, 24)], 4)
    return Look.boxed(solid(outline, SILVER, "M-240 -9H-76", 12), -260, -24, 260, 48)


def _glove():
    """Its knuckles on the origin."""
    mitt = "M-170 -56C-130 -104 -20 -112 -4 -30C10 50 -40 84 -100 78Q-150 74 -170 54Z"
    thumb = "M-150 20C-110 -8 -50 6 -52 42C-56 80 -130 92 -156 56Z"
    laces = "".join(line(f"M{x} -34V34", dark(CREAM, .25), 6) for x in (-196, -180))
    drawing = (tube("M-400 0H-200", CHROME, 30) + solid(mitt, RED, "M-136 -52Q-96 -78 -56 -66")
               + solid(thumb, RED, foot=10) + block(-216, -60, 56, 120, CREAM, 16, inside=laces))
    return Look.boxed(drawing, -420, -96, 422, 182)


def _add_striker(rig, holder, look, tip, angle, radius):
    """The striker passes into things, or a wall could stall it for good. What stops the arm is a bumper on its holder,
    where the drawn-back tip lies: so every stroke leaves what it struck and strikes it anew."""
    centre = along(tip, angle, -radius)
    # A blow also shakes what stands on the ground under the arm, or stumps would be left for the wheels to stick at.
    footing = [circle(x, FOOTING_HEIGHT, FOOTING_RADIUS) for x in range(round(tip[0]) - FOOTING_RADIUS, 200, -120)]
    feelers = map(feeler, [circle(*centre, radius), *footing])
    striker = rig.part("striker", look.placed(tip, angle), circle(*centre, 60), *feelers, mass=2, origin=centre,
                       behind=holder, hammer=1, ignore=1)
    rig.slide("motor3", holder, striker, along(tip, angle, -230), angle, (-STROKE, 0))
    rig.buffer(_bumper(tip, angle).points[0][0] + BUMPER_RADIUS + BUFFER_LEAD)


def _bumper(tip, angle):
    return solid_shape(circle(*along(tip, angle, 8 - STROKE - BUMPER_RADIUS), BUMPER_RADIUS))


def hammer():
    rig = Rig("hammer")
    wrist, angle, ram_foot = (440, -250), 22, (225, -510)
    boom = turret_boom(rig, [(180, -410, 64), (*wrist, 38)], (-48, 34), (150, -350), lug(ram_foot, (200, -420)))
    tip, ram_head = along(wrist, angle, 500), along(wrist, angle, 24, -116)
    housing = rig.part("housing", lug(ram_head, along(wrist, angle, 60, -20)) + _housing().placed(wrist, angle),
                       box(*along(wrist, angle, 160), HOUSING_LENGTH, 130, angle), _bumper(tip, angle),
                       origin=along(wrist, angle, 160))
    rig.ram(rig.hinge("motor2", boom, housing, wrist, (-40, 45), AIM_TORQUE), boom, ram_foot, housing, ram_head, 36)
    _add_striker(rig, housing, _chisel(), tip, angle, 36)
    return rig


def _fixed_tool(kind, wrist, angle, reach, striker, radius):
    """The digger's arm with the housing bolted to its stick."""
    rig = Rig(kind)
    stick = digger_arm(rig, wrist, swing=(-50, 25), torque=AIM_TORQUE)
    tip, middle = along(wrist, angle, reach), along(wrist, angle, 160)
    housing = rig.part("housing", _housing().placed(wrist, angle), box(*middle, HOUSING_LENGTH, 130, angle),
                       _bumper(tip, angle), origin=middle)
    rig.scene.weld(stick, housing, wrist)
    _add_striker(rig, housing, striker, tip, angle, radius)
    return rig


RIGS = [hammer(), _fixed_tool("hammer2", (700, -370), 52, 500, _chisel(), 36),
        _fixed_tool("hammer4", (560, -110), 6, 650, _glove(), 70)]
