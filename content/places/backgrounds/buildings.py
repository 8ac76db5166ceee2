"""Buildings that more than one place has, standing on the origin."""
from kit import CREAM, WHITE, Picture, around, at, box_outline, dark, disc, light, line, path, polygon, rect

from .land import shaded

PANE = "#c8ecff"


def window(x, y, width=44, height=56, pane=PANE, frame=WHITE):
    return (rect(x - width / 2 - 6, y - 6, width + 12, height + 12, frame, 10)
            + rect(x - width / 2, y, width, height, pane, 6)
            + line(f"M{x} {y}v{height}M{x - width / 2} {y + height * .45}h{width}", frame, 5))


def door(x, colour, width=54, height=92):
    return (path(f"M{x - width / 2} 0V{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V0Z", colour)
            + disc(x + width / 4, -height * .42, 4, CREAM))


def cottage(wall, roof, pane=PANE, snow=None):
    gable = "M-150 -150L0 -280L150 -150"
    cover = line("M-152 -168L0 -300L152 -168", snow, 40) + rect(56, -318, 60, 26, snow, 13) if snow else ""
    return (rect(64, -300, 44, 110, dark(roof, .1), 6)
            + shaded(polygon([(-124, 30), (-124, -166), (0, -270), (124, -166), (124, 30)]), wall, 84)
            + line(gable, roof, 40) + cover + door(-50, roof) + window(42, -112, pane=pane)
            + disc(0, -190, 25, WHITE) + disc(0, -190, 18, pane))


def skyline(width, levels, colours, rng, base):
    """A row of distant towers whose heights lie in the range `levels`."""
    body, x = "", 40  # No wall on the joint between two pieces.
    while x < width:
        span, height, colour = rng.randint(130, 220), rng.randint(*levels), rng.choice(colours)
        top = base - height
        body += rng.choice([rect(x + span * .2, top - 44, span * .6, 70, colour, 12), "",
                            disc(x + span / 2, top + 10, span * .36, colour),
                            line(f"M{x + span / 2} {top}v-70", colour, 9)])
        body += shaded(box_outline(x, top, span, height + 200, 16), colour, x + span - 26)
        columns = (span - 44) // 42
        body += "".join(rect(x + (span - 26 - columns * 42) / 2 + 10 + column * 42, y, 22, 30, light(colour, .5), 6)
                        for column in range(columns) for y in range(top + 34, base, 58) if rng.random() < .85)
        x += span + rng.randint(-24, 50)
    return body


def lattice(length, width, colour, bar=9):
    """A girder that rises from the origin."""
    half, bays = width / 2, round(length / width)
    zigzag = "".join(f"L{half * (-1) ** i:g} {-length * i / bays:g}" for i in range(bays + 1))
    return line(f"M{half} 0{zigzag}", colour, bar * .8) + line(f"M{-half} 0V{-length}H{half}V0", colour, bar * 1.3)


def windmill(wall=CREAM, roof="#f07f6a"):
    """Its sails turn about (0, -330)."""
    return (shaded(polygon([(-100, 30), (-62, -310), (62, -310), (100, 30)], 8), wall, 30)
            + path("M-78 -300Q-70 -400 0 -404Q70 -400 78 -300Z", roof) + door(0, roof) + window(0, -210, 34, 44))


def windmill_sails(wood="#b98a62", cloth=WHITE):
    sail = (rect(4, -236, 58, 176, cloth, 8) + line("M4 -192h58M4 -148h58M4 -104h58", light(wood, .5), 5)
            + line("M0 0V-240", wood, 13))
    return Picture.centred(510, 510, at(0, 0, around(4, sail), angle=20) + disc(0, 0, 21, wood))
