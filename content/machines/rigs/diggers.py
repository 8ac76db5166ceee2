"""The excavators: a backhoe and a face shovel."""
from dataclasses import replace

import kit
from kit import SILVER, STEEL, bolt, dark, light, line, solid
from scenes import circle, polygon

from ..arms import digger_arm, turret_boom
from ..ironwork import IRON, limb, limb_shape, lug, pin, plate
from ..look import Look
from ..rig import Rig, feeler, solid_shape

# The bucket feels ground before it bumps into it, and bites off more than it feels: so digging is smooth, and what is
# left is no obstacle.
FEEL, BITE = 178, 228
CAVE_IN = 340  # what comes down from above with each bite: enough that a tunnel clears the cab
UNDERCUT = 130  # and from below: a vehicle that climbed what is left would lift its bucket, and leave ever more
BUCKET = 2
"""The collision category of what is solid in a bucket, so that a level can stop the vehicle and let that reach on."""


def _bowl(shape):
    shape = solid_shape(shape)
    return replace(shape, material={**shape.material, "category": BUCKET})


def _teeth(roots, angle):
    tooth = solid(kit.polygon([(-14, -19), (62, -2, 6), (-14, 19)], 4), SILVER, foot=8, edge=5)
    looks = [Look.boxed(tooth, -14, -19, 76, 38).placed(root, angle + 9 * i) for i, root in enumerate(roots)]
    return sum(looks[1:], looks[0])


def _backhoe_bucket():
    """Round its pin, open to the rear."""
    back = "56 14C150 40 176 150 120 220C70 282 -60 280 -150 232"
    outline = f"M-62 34L{back}Z"
    rim = line("M-62 34L-150 232", dark(STEEL, .25), 44) + line(f"M{back}", IRON, 40)
    ribs = "".join(line(rib, dark(STEEL, .2), 8) for rib in ("M-20 200Q50 206 78 166", "M-2 158Q40 160 56 134"))
    bowl = solid(outline, light(STEEL, .12), "M-20 68L44 56Q80 68 96 100", inside=rim + ribs)
    bolts = "".join(bolt(-62 - 19 * i, 66 + 44 * i, 6) for i in range(4))
    hanger = plate([(-50, 50), (-30, -34, 30), (96, -56, 30), (110, 60)], IRON)
    return _teeth([(-140, 234), (-128, 204)], 196) + hanger + Look.boxed(bowl + bolts, -152, 12, 308, 258) + pin((0, 0))


def excavator(standing=None):
    rig = Rig("excavator", standing=standing)
    wrist, ram_foot, ram_head, middle = (785, -130), (712, -540), (863, -162), (790, 10)
    stick = digger_arm(rig, wrist, lug(ram_foot, (635, -500)))
    bucket = rig.part("bucket", _backhoe_bucket().placed(wrist), _bowl(circle(*middle, 128)),
                      feeler(circle(*middle, FEEL)), origin=middle, main=1)
    rig.ram(rig.hinge("motor3", stick, bucket, wrist, (-70, 60)), stick, ram_foot, bucket, ram_head, 34)
    rig.eraser(bucket, middle, BITE, CAVE_IN, UNDERCUT)
    return rig


def _shovel():
    """Round its pin, open to the front."""
    outline = "M20 -150L170 -128Q190 -20 300 136L296 160H60C-30 150 -50 -60 20 -150Z"
    back = "M170 -134L20 -154C-50 -60 -30 150 60 160H300"

    def drawing(paint):
        lip = line("M170 -128Q190 -20 300 136", dark(paint, .22), 40)
        bolts = "".join(bolt(x, 143, 6) for x in range(90, 280, 44))
        return solid(outline, paint, "M36 20Q30 -60 56 -104L110 -98", inside=lip + line(back, IRON, 56)) + bolts

    return (_teeth([(292, 146), (276, 118)], -14) + plate([(30, -130), (-84, -128, 30), (-46, 30, 30), (20, 70)], IRON)
            + Look.boxed(drawing, -24, -152, 326, 314) + pin((-14, 0)))


def excavator2():
    rig = Rig("excavator2")
    elbow, heel, wrist, stick_ram = (360, -560), (290, -680), (590, -30), (5, -420)
    boom = turret_boom(rig, [(120, -380, 64), (*elbow, 42)], (-32, 48), (150, -400), lug(stick_ram, (105, -340)))
    spine = [(*heel, 26), (*elbow, 54), (*wrist, 34)]
    tilt_foot, tilt_head = (486, -520), (546, -132)
    stick = rig.part("stick", lug(tilt_foot, (400, -470)) + limb(spine) + pin(elbow), limb_shape(spine))
    rig.ram(rig.hinge("motor2", boom, stick, elbow, (-62, 22)), boom, stick_ram, stick, heel)

    x, y = origin = wrist[0] + 14, wrist[1]
    middle = x + 140, y + 20
    scoop = [(20, -150), (60, -146), (24, 0), (76, 118), (330, 150), (60, 160), (-20, 40)]
    bucket = rig.part("bucket", _shovel().placed(origin), _bowl(polygon([(x + dx, y + dy) for dx, dy in scoop])),
                      feeler(circle(*middle, FEEL + 20)), origin=middle, main=1, container=1)
    rig.ram(rig.hinge("motor3", stick, bucket, wrist, (-45, 70)), stick, tilt_foot, bucket, tilt_head, 34)
    rig.eraser(bucket, middle, BITE + 20, CAVE_IN, UNDERCUT)
    return rig


RIGS = [excavator(), excavator2()]
