"""What hangs on a rope: the cranes' hooks, the magnet and the wrecking balls."""
from dataclasses import replace

import kit
from kit import INK, RED, SILVER, WHITE, YELLOW, ball, block, disc, hazard_stripes, line, rect, solid, tube
from scenes import box, circle
from scenes.bodies import CARGO

from ..arms import HOISTING_TORQUE, lattice_boom, telescopic_boom, turret_boom
from ..ironwork import IRON, limb, limb_shape, lug, pin, sheave
from ..look import Look
from ..rig import GROUND, SOLID_MASK, Rig, feeler, solid_shape

DEEPEST = GROUND + 900  # that a rope reaches from a boom at rest
SHORTEST_ROPE = 70
HOOK_MASS = 6
HOOK_MASK = SOLID_MASK | CARGO
BALL_MASS, BALL_RADIUS = 30, 125
BALL_WEIGHT = .45  # it hits with all its mass, but does not pull a short vehicle onto its nose


def _eye():
    return Look.round(tube(kit.circle_outline(0, 14, 17), SILVER, 9, 4), (0, 14), 26)


def _hook():
    """Hanging from the origin, like the other loads."""
    steel = tube("M0 110V136C-52 146 -50 216 2 216C30 216 44 198 44 176", SILVER, 22, 5)
    pulley = solid(kit.polygon([(-54, 26), (54, 26), (44, 116), (-44, 116)], 26), YELLOW,
                   inside=hazard_stripes(-60, 20, 120, 100, 52))
    return _eye() + Look.boxed(steel + pulley, -58, 24, 116, 208) + pin((0, 68), 20)


def _magnet():
    horseshoe = "M-108 220V130A108 104 0 0 1 108 130V220H40V134A40 40 0 0 0 -40 134V220Z"
    poles = rect(-110, 172, 220, 60, SILVER) + line("M-110 172H110", kit.edge_of(RED), 5)
    return _eye() + Look.boxed(solid(horseshoe, RED, "M-82 130Q-80 70 -28 54", 0, inside=poles), -108, 26, 216, 194)


def _ball(face):
    middle = BALL_RADIUS + 30
    drawing = block(-34, 22, 68, 30, SILVER, 8) + ball(0, middle, BALL_RADIUS, IRON) + kit.at(0, middle, face)
    return _eye() + Look.round(drawing, (0, middle), BALL_RADIUS)


def _grin():
    eyes = "".join(disc(x, -14, 25, WHITE) + disc(x + 7, -12, 12, INK) for x in (-16, 56))
    brows = line("M-42 -56L2 -44M40 -44L80 -56", INK, 10)
    return eyes + brows + kit.path("M-26 36H70Q62 82 22 82T-26 36Z", WHITE, **kit.stroke(INK, 6))


def _belt():
    return kit.clipped(kit.circle_outline(0, 0, BALL_RADIUS - 3), hazard_stripes(-130, -20, 260, 56, 64))


def _hang(rig, boom, tip, rope, name, look, shapes, calm=40, **options):
    """`shapes` makes the load's shapes from the point that it hangs by."""
    eye = tip[0], tip[1] + rope
    load = rig.part(name, look.placed(eye), *shapes(*eye), **options)
    rig.winch(boom, tip, load, eye, (eye[1] - DEEPEST, rope - SHORTEST_ROPE), calm)
    return rig


def _hang_grabber(rig, boom, tip, look, width):
    """It feels cargo a little before it lands on it, so that its switch stays lit however the two settle."""
    def shapes(x, y):
        both = solid_shape(box(x, y + 120, width, 190), friction=1), feeler(box(x, y + 200, width + 20, 110))
        return [replace(shape, material={**shape.material, "mask": HOOK_MASK}) for shape in both]

    return _hang(rig, boom, tip, 110, "hook", look, shapes, mass=HOOK_MASS, weight=1, hook=1)


def _hang_ball(rig, boom, tip, face):
    def shapes(x, y):
        return [solid_shape(circle(x, y + BALL_RADIUS + 30, BALL_RADIUS))]

    return _hang(rig, boom, tip, -210 - tip[1], "ball", _ball(face), shapes, calm=25, mass=BALL_MASS,
                 weight=BALL_WEIGHT, hammer=1)


def crane():
    rig = Rig("crane")
    boom, tip = telescopic_boom(rig, -40, 720, [("motor2", 380), ("motor4", 380)], (-26, 36))
    return _hang_grabber(rig, boom, tip, _hook(), 90)


def complex_crane():
    rig, tip = Rig("complex_crane"), (740, -670)
    return _hang_grabber(rig, lattice_boom(rig, (330, -740), tip, (-45, 65), back_stay=True), tip, _hook(), 90)


def magnet():
    rig = Rig("magnet")
    elbow, heel, tip, ram_foot = (330, -720), (200, -770), (750, -640), (20, -430)
    boom = turret_boom(rig, [(110, -440, 62), (*elbow, 40)], (-18, 48), (125, -420), lug(ram_foot, (95, -390)),
                       HOISTING_TORQUE)
    spine = [(*heel, 26), (*elbow, 52), (*tip, 32)]
    jib = rig.part("jib", limb(spine) + pin(elbow) + sheave(tip), limb_shape(spine))
    rig.ram(rig.hinge("motor2", boom, jib, elbow, (-35, 50), HOISTING_TORQUE), boom, ram_foot, jib, heel)
    return _hang_grabber(rig, jib, tip, _magnet(), 200)


def breaker():
    rig = Rig("breaker")
    boom, tip = telescopic_boom(rig, -42, 730, [("motor2", 440)], (-26, 30))
    return _hang_ball(rig, boom, tip, _grin())


def complex_breaker():
    rig, tip = Rig("complex_breaker"), (700, -740)
    return _hang_ball(rig, lattice_boom(rig, (360, -650), tip, (-35, 75)), tip, _belt())


RIGS = [crane(), complex_crane(), magnet(), breaker(), complex_breaker()]
