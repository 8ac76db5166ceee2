"""The skips: a quarry lorry's, which tips backwards, and a site dumper's, which tips forwards."""
import kit
from kit import INK, RED, STEEL, YELLOW, ball, bolt, dark, hazard_stripes, light, line, solid
from scenes import between, box

from ..carriers import lorry
from ..ironwork import IRON, casing, hose, pin, plate
from ..look import Look
from ..rig import FREIGHT, SOLID_MASK, Rig

WALL = 36
SKIP_MASS = 24
TIPPING_TORQUE = 3000


def _walls(*corners):
    """They stand higher than the skip is drawn, so that a heap shows above its rim."""
    legs = (between(a, b) for a, b in zip(corners, corners[1:]))
    return [box(*centre, length + WALL, WALL, angle, mask=SOLID_MASK | FREIGHT, friction=.1)
            for centre, length, angle in legs]


def _chassis(left, right, pivot):
    bolts = "".join(bolt(x, -16, 6) for x in range(left + 40, right - 20, 70))
    return (casing(left + 40, -10, right - left - 80, 60, IRON) + casing(left, -34, right - left, 40, STEEL, 12, bolts)
            + plate([(pivot[0] - 56, -6), (pivot[0] - 30, pivot[1] - 36, 30), (pivot[0] + 30, pivot[1] - 36, 30),
                     (pivot[0] + 56, -6)], IRON))


def _tub(corners, ribs, rim, shine, extra=""):
    """Painted plate, with pressed ribs and a thick rim."""
    def drawing(paint):
        pressed = "".join(line(rib, dark(paint, .2), 34) + kit.at(-5, 0, line(rib, light(paint, .14), 20))
                          for rib in ribs)
        return (solid(kit.polygon(corners, 20), paint, shine, 26, inside=pressed + extra)
                + kit.tube(rim, light(paint, .1), 26))

    return Look(drawing, [(x + d, y + d) for x, y in corners for d in (-20, 20)])


def dumptruck():
    rig, pivot = Rig("dumptruck", lorry), (-300, -62)
    base = rig.mount(_chassis(-340, 330, pivot) + hose((200, -30), (260, -70), (300, -24)), box(0, -14, 660, 40))
    corners = [(-440, -280), (230, -280), (290, -390), (370, -390), (310, -56), (-290, -56)]
    ribs = [f"M{x} -236L{x - 26} -104" for x in range(-170, 240, 100)]
    tail = kit.at(-372, -190, hazard_stripes(-140, -30, 280, 84, 56, (YELLOW, INK)), angle=56)
    look = (_tub(corners, ribs, "M-436 -280H228L290 -390H520", "M-280 -244H-224", tail)
            + Look.round(ball(-330, -100, 17, RED, 4), (-330, -100), 20) + Look("", [(544, -410)]) + pin(pivot))
    skip = rig.part("skip", look, *_walls((-450, -330), (-270, -190), (280, -190), (330, -430)), mass=SKIP_MASS,
                    container=1)
    tip = rig.hinge("motor1", base, skip, pivot, (-66, 0), TIPPING_TORQUE)
    rig.ram(tip, base, (170, -22), skip, (-130, -140), 46)
    return rig


def dumptruck2():
    rig, pivot, ram_foot = Rig("dumptruck2"), (190, -62), (-150, -22)
    base = rig.mount(_chassis(-180, 240, pivot), box(30, -14, 420, 40))
    corners = [(-130, -340), (490, -340), (270, -56), (-50, -56)]
    ribs = ["M0 -296L30 -110", "M130 -296L124 -110", "M270 -296L214 -120"]
    lip = kit.at(392, -240, hazard_stripes(-170, -26, 340, 80, 56, (YELLOW, INK)), angle=-52)
    look = _tub(corners, ribs, "M-132 -340H490", "M-84 -296L-60 -210", lip) + pin(pivot)
    skip = rig.part("skip", look, *_walls((-130, -420), (-70, -170), (290, -170), (500, -360)), mass=SKIP_MASS,
                    container=1)
    tip = rig.hinge("tip", base, skip, pivot, (0, 76), torque=None)
    rig.ram(tip, base, ram_foot, skip, (120, -170), 42, motor="motor1")
    return rig


RIGS = [dumptruck(), dumptruck2()]
