"""Crawler tracks, at about the size that the editor shows them."""
from kit import (GREEN, ORANGE, RED, SILVER, STEEL, YELLOW, Picture, around, block, bolt,
                 circle_outline, dark, disc, flat, gear_outline, hazard_stripes, light, line, path, pin, polygon, solid)
from pieces.fittings import RUBBER

from .. import COMPONENT_FOLDER, Skeleton
from ..loop import Loop
from . import add_wheel

RESOLUTION = 1.2
BELT = 28  # from a wheel's rim to the ground
LINK_PITCH = 48
MARGIN = 8  # round the belt, for the corners of tilted links
HOLLOW = dark(RUBBER, .7)


def sprocket(radius, color):
    return (flat(gear_outline(0, 0, radius - 2, 12, round(radius / 6.5), 3), STEEL, 4)
            + flat(circle_outline(0, 0, radius * .7), color, 4) + disc(0, 0, radius * .54, dark(color, .2))
            + around(6, bolt(0, -radius * .38, radius * .085)) + flat(circle_outline(0, 0, radius * .2), SILVER, 3))


def idler(radius, color, holes=5):
    return (flat(circle_outline(0, 0, radius - 2), STEEL, 4) + flat(circle_outline(0, 0, radius * .78), color, 4)
            + around(holes, disc(0, -radius * .48, radius * .15, dark(color, .65)))
            + flat(circle_outline(0, 0, radius * .2), SILVER, 3))


def steel_link(color):
    """Round the origin, with the ground side up."""
    shoe = polygon([(-22, 9), (-22, -6), (-9, -6), (-6, -14), (6, -14), (9, -6), (22, -6), (22, 9)], 3)
    return flat(shoe, color, 4) + line("M-15 -1H4", light(color, .4), 3) + bolt(14, 3, 3.5)


def rubber_link(color):
    return flat(polygon([(-19, 8), (-14, -13), (14, -13), (19, 8)], 6), color, 4) + line("M-8 -6H6", light(color, .3),
                                                                                         4)


def tread(name, rim, rollers, link, frame):
    """`rim` are the wheels that the belt goes round, clockwise from the driving one, and `rollers` those that only run
    on it. Each is (x, y, radius, drawing). The `frame` lies over them."""
    skeleton = Skeleton(f"{COMPONENT_FOLDER}/{name}", RESOLUTION)
    loop = Loop([(x, y, radius + BELT / 2) for x, y, radius, _ in rim])
    xs, ys = ([wheel[axis] + side * (wheel[2] + BELT + MARGIN) for wheel in rim for side in (-1, 1)] for axis in (0, 1))

    def whole(drawing):
        return Picture(max(xs) - min(xs), max(ys) - min(ys), drawing, min(xs), min(ys))

    # Marked, so that the app keeps it behind the wheels.
    skeleton.slot("hollow", "root", whole(path(loop.outline(), HOLLOW) + line(loop.outline(), RUBBER, 10)), mark=1)
    for number, (x, y, radius, drawing) in enumerate(rim + rollers):
        drive = {"path": "track"} if number == 0 else {}
        add_wheel(skeleton, f"wheel_{number}", x, y, radius, drawing, wheel_scale=round(1 + BELT / radius, 3), **drive)
    skeleton.slot("frame", "root", whole(frame))

    count = round(loop.lengths[-1] / LINK_PITCH)
    links = []
    for number in range(count):
        x, y, heading = loop.at(number / count)
        links.append(skeleton.bone(f"link_{number}", x, y, angle=heading))
        skeleton.slot(links[-1], links[-1], {"piece": Picture.centred(50, 35, link)}, on_bone=True)
    skeleton.belt("track", loop, links)
    return skeleton


def digger_tread():
    beam = polygon([(-150, -46), (150, -46), (132, 0), (150, 34), (-150, 34), (-132, 0)], 10)
    frame = (solid(beam, YELLOW, "M-118 -32H30", 12, 5, hazard_stripes(-84, -14, 168, 28, 42), 7)
             + bolt(-108, 0) + bolt(108, 0))
    return tread("1", [(-215, 0, 75, sprocket(75, YELLOW)), (215, 0, 75, idler(75, YELLOW))],
                 [(x, 35, 40, idler(40, SILVER, 4)) for x in (-95, 0, 95)], steel_link(light(STEEL, .15)), frame)


def bulldozer_tread():
    plate = polygon([(-150, 4), (-112, -52), (14, -52), (150, -14), (150, 30), (-150, 30)], 12)
    frame = (solid(plate, ORANGE, "M-104 -36H0", 12, 5, shine_width=7) + pin(-44, -6, 18)
             + "".join(bolt(x, 8) for x in (-112, 30, 74, 118)))
    rim = [(-60, -125, 70, sprocket(70, ORANGE)), (220, 15, 60, idler(60, ORANGE)), (-220, 15, 60, idler(60, ORANGE))]
    return tread("2", rim, [(x, 35, 40, idler(40, SILVER, 4)) for x in (-100, 0, 100)], steel_link(YELLOW), frame)


def snow_tread():
    def bogie(x):
        arms = polygon([(x - 82, 8), (x, -52), (x + 82, 8), (x + 68, 26), (x, -16), (x - 68, 26)], 10)
        return flat(arms, SILVER, 4) + pin(x, -34, 13) + bolt(x - 70, 14, 9) + bolt(x + 70, 14, 9)

    wheels = [(x, 14, 65, idler(65, RED, 6)) for x in (210, -210, -70, 70)]
    rim = [(-335, -42, 50, sprocket(50, GREEN)), (335, -42, 50, sprocket(50, GREEN)), *wheels[:2]]
    frame = block(-270, -84, 540, 34, GREEN, 14, 5) + bogie(-140) + bogie(140)
    return tread("3", rim, wheels[2:], rubber_link(light(RUBBER, .16)), frame)


def treads():
    return [digger_tread(), bulldozer_tread(), snow_tread()]
