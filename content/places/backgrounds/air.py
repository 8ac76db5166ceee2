"""What is in the sky."""
from kit import (BROWN, CREAM, INK, ORANGE, WHITE, YELLOW, Picture, arc, around, at, circle_outline, clipped, dark,
                 disc, ellipse, faded, light, line, mirrored, path, polygon, rect)

SUN = "#ffe777"
CLOUD_SHAPES = (((-120, -56, 70), (0, -88, 100), (124, -50, 64)), ((-70, -78, 88), (70, -52, 66)),
                ((-160, -40, 52), (-64, -68, 76), (56, -80, 90), (164, -42, 54)))
CLOUD_SPOTS = ((330, 330, 1), (1050, 560, .7), (1700, 250, 1.15), (2500, 520, .85), (3150, 220, .75), (3740, 470, 1.1))


def cloud(puffs, colour, shade):
    left, right = puffs[0][0] - puffs[0][2] - 50, puffs[-1][0] + puffs[-1][2] + 50

    def heap(fill):
        return rect(left, -56, right - left, 76, fill, 38) + "".join(disc(x, y, r, fill) for x, y, r in puffs)

    return Picture(580, 230, heap(shade) + at(-3, -16, heap(colour), (.98, .94)), -290, -200)


def add_clouds(background, colour=WHITE, shade="#e2f1ff", drift=.25, spots=CLOUD_SPOTS):
    """Returns the clouds' layer, for other things that fly."""
    layer = background.layer("clouds", .02, drift)
    kinds = [background.art(f"cloud{i}", cloud(puffs, colour, shade), resolution=.7)
             for i, puffs in enumerate(CLOUD_SHAPES)]
    for i, (x, y, scale) in enumerate(spots):
        layer.sprite(kinds[i % len(kinds)], x, y, scale=scale)
    return layer


def _sleepy_face(ink, cheek):
    eye = line(arc(42, -8, 17, 200, 340), ink, 8) + ellipse(70, 26, 20, 13, cheek, opacity=.6)
    return eye + mirrored(eye) + line(arc(0, 14, 34, 30, 150), ink, 8)


def sun(colour=SUN, rays=True):
    beams = around(12, rect(-13, -212, 26, 52, colour, 13)) if rays else disc(0, 0, 190, colour, opacity=.35)
    return (disc(0, 0, 250, light(colour, .6), opacity=.3) + beams + disc(0, 0, 136, colour)
            + line(arc(0, 0, 110, 205, 245), light(colour, .6), 14) + _sleepy_face(dark(ORANGE, .15), "#ffab7a"))


def add_sun(background, x, y, colour=SUN, scale=1, rays=True):
    picture = Picture.centred(510, 510, sun(colour, rays))
    background.sky.sprite(background.art("sun", picture, resolution=.7), x, y, scale=scale)


def add_moon(background, x, y):
    colour = "#fff6d6"
    craters = "".join(disc(cx, cy, r, "#f3e4bb") for cx, cy, r in ((-60, -76, 22), (72, -66, 14), (20, 98, 17)))
    body = (disc(0, 0, 230, colour, opacity=.1) + disc(0, 0, 180, colour, opacity=.16) + disc(0, 0, 134, colour)
            + craters + _sleepy_face("#b79a86", "#ffb9b0"))
    background.sky.sprite(background.art("moon", Picture.centred(470, 470, body), resolution=.7), x, y)


def balloon(colour, stripe=CREAM):
    envelope = "M-34 70C-70 30 -120 -20 -120 -84A120 116 0 0 1 120 -84C120 -20 70 30 34 70Z"
    gores = (ellipse(0, -66, 84, 150, stripe) + ellipse(0, -66, 38, 150, colour)
             + disc(150, -20, 110, INK, opacity=.08))
    return Picture(250, 350, line("M-28 70L-20 108M28 70L20 108", BROWN, 5)
                   + rect(-28, 102, 56, 40, light(BROWN, .15), 10)
                   + path(envelope, colour) + clipped(envelope, gores) + rect(-38, 62, 76, 14, dark(colour, .12), 7),
                   -125, -205)


def gulls(colour=WHITE):
    bird = line("M-52 -4Q-24 -34 0 2Q24 -34 52 -4", colour, 11)
    return Picture.centred(340, 190, at(-100, 40, bird, .8, -8) + at(10, -40, bird) + at(116, 56, bird, .65, 10))


def airship(colour):
    hull = "M-190 0C-150 -84 190 -110 200 0C190 110 -150 84 -190 0Z"
    fins = path(polygon([(-120, 0), (-206, -84), (-196, 0), (-206, 84)], 14), dark(colour, .1))
    cabin = rect(-30, 56, 120, 50, colour, 20) + "".join(disc(x, 86, 9, CREAM) for x in (0, 30, 60))
    stripe = rect(-200, -14, 420, 28, colour) + rect(-200, 40, 420, 60, INK, opacity=.07)
    return Picture.centred(430, 230, fins + cabin + path(hull, CREAM) + clipped(hull, stripe))


def kite(colour):
    sail = polygon([(0, -150), (66, -80), (0, 30), (-66, -80)], 8)
    bows = "".join(at(x, y, path("M-16 -9L16 9V-9L-16 9Z", colour)) for x, y in ((-12, 66), (4, 104), (-10, 140)))
    return Picture.centred(150, 320, line("M0 26Q-26 66 -2 96T-16 152", WHITE, 4) + bows + path(sail, colour)
                           + clipped(sail, rect(0, -160, 80, 80, YELLOW) + rect(-80, -80, 80, 120, YELLOW)))


def rainbow(radius):
    colours = ("#ffa6a6", "#ffcb94", "#fff0a0", "#b0eea6", "#9fd8ff", "#c9b8f8")
    bows = "".join(line(circle_outline(0, 0, radius - 20 - i * 36), colour, 38) for i, colour in enumerate(colours))
    return Picture(2 * radius, radius, faded(.9, bows), -radius, -radius)
