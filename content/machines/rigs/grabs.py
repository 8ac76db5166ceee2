"""The machines with jaws: a timber grab, a robot's pincer and a clamshell on a rope.

Jaws close right round their load and pass through the ground to get under it, so nothing depends on a tight grip.
"""
import kit
from kit import INK, SILVER, STEEL, YELLOW, ball, bolt, dark, disc, hazard_stripes, light, line, solid
from scenes import between, box, geometry

from ..arms import digger_arm, telescopic_boom, turret_boom
from ..ironwork import IRON, casing, hose, limb, limb_shape, lug, pin
from ..look import Look
from ..rig import FREIGHT, GROUND, SOLID_MASK, Rig, feeler, handler

JAW_PIN = (44, 84)  # from where the head hangs
JAW_LINE = [(0, 0), (88, 62), (96, 150), (40, 236), (-34, 262)]  # of the front jaw when closed, from its pin
WIDEST = 62
JAW_TORQUE = 90
TALON = "M-24 -16C10 -46 130 20 124 124C120 210 50 270 -42 266C30 240 72 190 72 128C72 70 30 40 -14 26Z"
SHELL = "M-40 -10L10 -22C150 30 170 230 -42 276Z"


def _talon(_paint):
    return (solid(TALON, light(STEEL, .15), "M34 6Q84 40 98 92", 10, shine_width=8)
            + "".join(bolt(x, y, 6) for x, y in ((98, 130), (84, 182))))


def _pincer(paint):
    tooth = solid(kit.polygon([(8, -17), (-26, 0), (8, 17)], 4), SILVER, foot=0, edge=4)
    teeth = "".join(kit.at(x, y, tooth, angle=angle) for x, y, angle in ((66, 96, -15), (70, 142, 10), (54, 188, 32)))
    return teeth + solid(TALON, paint, "M34 6Q84 40 98 92", 10, inside=disc(-30, 270, 84, IRON), shine_width=8)


def _shell(paint):
    lip = line("M-40 -10L-42 276", IRON, 44) + line("M30 60Q90 130 30 206", dark(paint, .2), 9)
    return solid(SHELL, paint, "M24 10Q70 40 88 90", inside=lip) + "".join(bolt(-29, y, 5) for y in range(60, 250, 44))


def _head(point):
    stripes = hazard_stripes(-76, 64, 152, 44, 44, (YELLOW, INK))
    look = (hose((20, 20), (110, -10), (90, 60), (60, 66)) + casing(-34, -30, 68, 80, IRON, 28)
            + casing(-76, 36, 152, 72, radius=22, inside=stripes) + pin((0, 0), 22))
    return look.placed(point)


def _add_head(rig, point, **options):
    """It comes to rest on its load or on the ground, and feels what lies between its jaws."""
    x, y = point
    return rig.part("grab", _head(point), box(x, y + 72, 150, 72, mask=SOLID_MASK | FREIGHT, friction=.05),
                    feeler(box(x, y + 210, 120, 200), FREIGHT), mass=6, origin=point, main=1, **options)


def _add_jaw(rig, motor, head, side, drawing, opened):
    """`side` is 1 for the front jaw, which closes clockwise, and -1 for the rear one. It rests `opened` by an angle."""
    root, turn = geometry.add(head.at, (JAW_PIN[0] * side, JAW_PIN[1])), -opened * side
    points = [geometry.add(root, geometry.turned((x * side, y), turn)) for x, y in JAW_LINE]
    shapes = [handler(box(*centre, length + 10, 24, angle), friction=.2)
              for centre, length, angle in map(between, points, points[1:])]
    corners = [(x * side, y) for x, y in ((-46, -30), (60, -30), (130, 70), (130, 200), (30, 278), (-46, 278))]
    look = Look(lambda paint: kit.at(0, 0, drawing(paint), (side, 1)), corners).placed(root, turn) + pin(root, 19)
    jaw = rig.part(f"jaw_{motor}", look, *shapes, mass=2, origin=root, ignore=1)
    rig.hinge(motor, head, jaw, root, tuple(sorted(side * angle for angle in (opened - WIDEST, opened))), JAW_TORQUE)


def _hang_level(rig, holder, wrist):
    head = _add_head(rig, wrist, body={"fixed_rotation": True})
    rig.hinge("swivel", holder, head, wrist, torque=None)
    return head


def arm():
    rig, wrist = Rig("arm"), (790, -320)
    head = _hang_level(rig, digger_arm(rig, wrist), wrist)
    for motor, side in (("motor3", 1), ("motor4", -1)):
        _add_jaw(rig, motor, head, side, _talon, 55)
    return rig


def _knuckle(point, radius):
    def drawing(paint):
        bolts = kit.at(*point, kit.around(8, bolt(0, -radius * .74, 5)))
        return ball(*point, radius, IRON) + bolts + ball(*point, radius * .5, paint, 5)

    return Look.round(drawing, point, radius)


def clamp():
    """Its class shuts the jaws by running the third motor backwards, so that motor has the rear one."""
    rig, elbow, wrist, heel, ram_foot = Rig("clamp"), (310, -640), (760, -350), (205, -708), (10, -370)
    boom = turret_boom(rig, [(*elbow, 46)], (-28, 42), (190, -370), lug(ram_foot, (115, -310)))
    spine = [(*heel, 26), (*elbow, 50), (*wrist, 34)]
    stick = rig.part("stick", hose((380, -630), (560, -640), (720, -400)) + limb(spine) + _knuckle(elbow, 72)
                     + _knuckle(wrist, 54), limb_shape(spine))
    rig.ram(rig.hinge("motor2", boom, stick, elbow, (-45, 30)), boom, ram_foot, stick, heel)
    head = _hang_level(rig, stick, wrist)
    for motor, side in (("motor3", -1), ("motor4", 1)):
        _add_jaw(rig, motor, head, side, _pincer, 0)
    return rig


def complex_arm():
    rig, rope = Rig("complex_arm"), 150
    boom, tip = telescopic_boom(rig, -40, 720, [("motor6", 300), ("motor5", 300)], (-26, 32))
    eye = tip[0], tip[1] + rope
    head = _add_head(rig, eye, weight=1)
    for motor, side in (("motor2", 1), ("motor4", -1)):
        _add_jaw(rig, motor, head, side, _shell, 55)
    rig.winch(boom, tip, head, eye, (eye[1] - GROUND - 700, rope - 90))
    return rig


RIGS = [arm(), clamp(), complex_arm()]
