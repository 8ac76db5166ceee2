"""Pairs of wheels with parts that do not turn. One pair is enough to carry a vehicle."""
from kit import (BLUE, GREEN, RED, SILVER, STEEL, YELLOW, Picture, around, block, bolt, circle_outline, dark, disc,
                 edge_of, flat, gear_outline, light, line, path, pin, polygon, rect, solid, tube)
from pieces.fittings import RUBBER

from .. import COMPONENT_FOLDER, Skeleton
from . import add_wheel

RESOLUTION = 1.5
CRANK = 52
STROKE_LENGTH = 300  # from the driving axle to the cylinder's pivot, and the length of the rod


def railway_wheel(radius, spokes):
    spoke = f"M0 -16V{18 - radius}"
    return (around(spokes, line(spoke, edge_of(RED), 17) + line(spoke, RED, 10))
            + flat(circle_outline(0, 0, radius - 3) + circle_outline(0, 0, radius - 30), RED, 5)
            + flat(circle_outline(0, 0, radius - 3) + circle_outline(0, 0, radius - 15), SILVER, 5)
            + flat(circle_outline(0, 0, radius * .24), RED, 4) + bolt(0, 0, radius * .11, YELLOW))


def steam_drive():
    """A driving wheel whose rod works a rocking cylinder over a small leading wheel."""
    skeleton = Skeleton(f"{COMPONENT_FOLDER}/steam", RESOLUTION)
    pivot = (STROKE_LENGTH, 0)
    frame = solid(polygon([(-30, -110), (400, -110), (400, -70), (330, -70), (330, 92), (270, 92), (270, -70),
                           (30, -70), (30, 20), (-30, 20)], 10), STEEL, "M40 -96H240", 8, 5, shine_width=6)
    skeleton.slot("frame", "root", Picture(444, 214, frame + "".join(bolt(x, -90) for x in (270, 320, 370)), -36, -116),
                  mark=1)
    web = flat(polygon([(-26, -26, 26), (CRANK + 20, -20, 20), (CRANK + 20, 20, 20), (-26, 26, 26)]), YELLOW, 4)
    add_wheel(skeleton, "wheel_driving", 0, 0, 146, railway_wheel(146, 12) + web + bolt(0, 0, 12), rod="rod")
    add_wheel(skeleton, "wheel_leading", STROKE_LENGTH, 76, 70, railway_wheel(70, 6))

    skeleton.bone("pivot", *pivot)
    skeleton.bone("rod", CRANK, 0)
    skeleton.bone("cylinder", *pivot, angle=180)
    rod = tube(f"M0 0H{STROKE_LENGTH - 10}", SILVER, 16, 4) + pin(0, 0, 20)
    skeleton.slot("rod", "rod", Picture(STROKE_LENGTH + 30, 52, rod, -26, -26), on_bone=True)
    bands = rect(pivot[0] - 58, -50, 12, 100, YELLOW) + rect(pivot[0] + 46, -50, 12, 100, YELLOW)
    cylinder = block(pivot[0] - 78, -36, 156, 72, GREEN, 18, 5, bands) + pin(*pivot, 15)
    skeleton.slot("cylinder", "cylinder", Picture(168, 84, cylinder, pivot[0] - 84, -42))
    skeleton.aim(["rod"], "pivot")
    skeleton.aim(["cylinder"], "rod")
    return skeleton


def tandem_axle():
    """Two lorry wheels under one mudguard."""
    skeleton = Skeleton(f"{COMPONENT_FOLDER}/tandem", RESOLUTION)
    leaves = "".join(tube(f"M{-reach} {y - 30}Q0 {y + 24} {reach} {y - 30}", SILVER, 9, 3)
                     for reach, y in ((150, -26), (110, -6)))
    hanger = flat(polygon([(-70, -140), (70, -140), (22, -10), (-22, -10)], 8), STEEL, 5)
    skeleton.slot("spring", "root", Picture(330, 150, hanger + leaves + pin(0, -20, 17), -165, -146), mark=1)
    tyre = (flat(gear_outline(0, 0, 117, 12, 18, 4), RUBBER, 5) + disc(0, 0, 88, light(RUBBER, .12))
            + disc(0, 0, 77, dark(RUBBER, .9)) + flat(circle_outline(0, 0, 66), SILVER, 5)
            + around(5, disc(0, -42, 11, STEEL)) + flat(circle_outline(0, 0, 22), BLUE, 4))
    for name, x in (("wheel_rear", -150), ("wheel_front", 150)):
        add_wheel(skeleton, name, x, 0, 120, tyre, "wheel")
    guard = polygon([(-304, -10, 8), (-270, -164, 60), (270, -164, 60), (304, -10, 8), (280, -10, 8), (244, -130, 46),
                     (-244, -130, 46), (-280, -10, 8)])
    flap = flat(polygon([(-304, -16), (-284, -16), (-286, 70), (-306, 70)], 5), RUBBER, 4)
    lamps = "".join(path(circle_outline(x, -146, 7), YELLOW) for x in (-40, 0, 40))
    skeleton.slot("mudguard", "root",
                  Picture(624, 246, flap + solid(guard, BLUE, "M-216 -153H-80", 6, 5, lamps, 6), -312, -170))
    return skeleton


def components():
    return [steam_drive(), tandem_axle()]
