"""Arms that several machines carry their tools on."""
from kit import INK, YELLOW, hazard_stripes
from scenes import between, box

from .ironwork import (IRON, TURRET_PIN, TURRET_RAM_FOOT, TURRET_SHAPE, along, casing, hose_along, lattice, limb,
                       limb_shape, lug, pin, sheave, turret)
from .rig import ARM_TORQUE

HOISTING_TORQUE = 1400  # lifts 20 kg at full reach


def turret_boom(rig, spine, limits, ram_head, extra=None, torque=ARM_TORQUE, base_name="base"):
    """Mounts a turret, with a limb on the first motor. The spine goes on from the turret's pin."""
    base = rig.mount(turret(), TURRET_SHAPE, name=base_name)
    spine = [(*TURRET_PIN, 44), *spine]
    look = hose_along(spine) + limb(spine, stripes=False)
    boom = rig.part("boom", extra + look if extra else look, limb_shape(spine), behind=base)
    rig.ram(rig.hinge("motor1", base, boom, TURRET_PIN, limits, torque), base, TURRET_RAM_FOOT, boom, ram_head, 44)
    return boom


def digger_arm(rig, wrist, stick_extra=None, swing=(-62, 38), torque=ARM_TORQUE):
    """A bent boom and a hanging stick that ends at `wrist`, on the first two motors. Returns the stick."""
    knee, elbow, ram_foot = (190, -520), (590, -600), (215, -640)
    boom = turret_boom(rig, [(*knee, 70), (*elbow, 40)], (-30, 52), (170, -450), lug(ram_foot, (235, -540)))
    heel = along(elbow, between(wrist, elbow)[2], 135)
    spine = [(*heel, 26), (*elbow, 56), (*wrist, 32)]
    look = limb(spine) + pin(elbow)
    stick = rig.part("stick", stick_extra + look if stick_extra else look, limb_shape(spine))
    rig.ram(rig.hinge("motor2", boom, stick, elbow, swing, torque), boom, ram_foot, stick, heel)
    return stick


def telescopic_boom(rig, angle, length, stages, limits):
    """A turret and a straight boom. `stages` are the (motor, travel) of its tubes. Returns the last and its tip."""
    def tube_part(name, start, end, depth, look, behind):
        shape = box(*along(TURRET_PIN, angle, (start + end) / 2), end - start, depth, angle)
        return rig.part(name, look.placed(TURRET_PIN, angle), shape, behind=behind, origin=shape.points[0])

    base = rig.mount(turret(), TURRET_SHAPE)
    stripes = hazard_stripes(length - 130, -60, 92, 120, 56, (YELLOW, INK))
    sleeve = (lug((300, 72), (300, 10)) + casing(-50, -56, length + 50, 112, radius=26, inside=stripes)
              + casing(length - 34, -64, 40, 128, IRON) + hose_along([(40, 0, 56), (length - 100, 0, 56)])
              + sheave((90, -92), 50))
    outer = tube_part("boom", 0, length, 112, sleeve, base)
    lift = rig.hinge("motor1", base, outer, TURRET_PIN, limits, HOISTING_TORQUE)
    rig.ram(lift, base, TURRET_RAM_FOOT, outer, along(TURRET_PIN, angle, 300, 72), 46)

    for number, (motor, travel) in enumerate(stages, 1):
        depth, end, is_last = 112 - 26 * number, length + 70 * number, number == len(stages)
        look = casing(end - travel - 170, -depth / 2, travel + 170, depth, "#dfe5f0" if number % 2 else None)
        look += (sheave((end + 22, 0), 54) if is_last else casing(end - 26, -depth / 2 - 8, 32, depth + 16, IRON, 10))
        inner = tube_part(f"stage{number}", end - travel, end, depth, look, outer)
        rig.slide(motor, outer, inner, along(TURRET_PIN, angle, end - 70), angle, (0, travel))
        outer = inner
    return outer, along(TURRET_PIN, angle, end + 22)


def lattice_boom(rig, head, tip, jib_limits, back_stay=False):
    """A truss up to `head` and a jib on to `tip`, on the first two motors, stayed from a mast. Returns the jib."""
    mast_top, tail = (-130, -470), (-235, -70)
    weight = casing(-270, -110, 190, 120, IRON, inside=hazard_stripes(-270, -66, 190, 36))
    mast = limb([(-50, -80, 24), (*mast_top, 16)], stripes=False) + sheave(mast_top, 34)
    base = rig.mount(mast + weight + turret(), TURRET_SHAPE)

    def truss(name, start, end, depth, extra, behind):
        centre, length, angle = between(start, end)
        return rig.part(name, lattice(start, end, depth) + extra, box(*centre, length, depth, angle), behind=behind,
                        origin=centre)

    boom = truss("boom", TURRET_PIN, head, 92, sheave(head, 38), base)
    jib = truss("jib", head, tip, 66, sheave(tip), boom)
    rig.hinge("motor1", base, boom, TURRET_PIN, (-20, 45), HOISTING_TORQUE)
    rig.hinge("motor2", boom, jib, head, jib_limits, HOISTING_TORQUE)
    rig.stay(base, mast_top, boom, head, behind=jib)
    if back_stay:
        rig.back_stay(base, tail, mast_top, behind=jib)
    return jib
