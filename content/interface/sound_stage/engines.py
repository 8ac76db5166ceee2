"""The cards of the four engine sounds, each with the vehicle that sounds like that."""
from kit import (BLUE, CREAM, GLASS, GREEN, INK, ORANGE, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, Picture, arc,
                 at, ball, block, box_outline, dark, disc, ellipse_outline, faces, flat, gear_outline, light, line,
                 path, pin, polygon, rect, solid, star_outline, tube)

CARD = (600, 500)
SKETCH = (520, 440)
METER = (250, 96)
TYRE = "#4a4268"
SMOKE = "#c5c9dc"
RISE = -50  # of a vehicle above its card's centre, to leave room for the meter
LEFTWARDS = -20  # the app sets each sketch this much too far right


def card():
    width, height = CARD
    outline = box_outline(8, 8, width - 16, height - 28, 64)
    note = at(86, height - 88, line("M12 22V-30L40 -18", ORANGE, 10) + disc(-2, 22, 18, ORANGE), angle=8)
    return Picture(width, height, at(0, 12, path(outline, INK, opacity=.28)) + solid(outline, CREAM, foot=12, edge=8)
                   + note)


def meter(frame):
    """One of four frames of dancing bars."""
    levels = ((2, 4, 2, 5, 3, 2), (4, 6, 4, 3, 5, 3), (6, 3, 7, 5, 7, 5), (4, 7, 5, 7, 4, 7))[frame]
    bars = zip(levels, (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE))
    return Picture(*METER, "".join(block(6 + 41 * i, 84 - 11 * level, 32, 11 * level, colour, 11, 4)
                                   for i, (level, colour) in enumerate(bars)))


def wheel(x, y, radius, hub, knobbly=True):
    tyre = solid(gear_outline(x, y, radius, radius * .13, 12, 3), TYRE, foot=0, edge=4) if knobbly else ball(
        x, y, radius, TYRE, 4)
    return tyre + ball(x, y, radius * .55, hub, 4) + disc(x, y, radius * .16, SILVER)


def puffs(*spots):
    return "".join(disc(x, y, radius, SMOKE) + disc(x - 2, y - 3, radius * .78, light(SMOKE, .5))
                   for x, y, radius in spots)


def digger():
    arm = tube("M30 40L112 -104L196 -18", YELLOW, 28) + pin(112, -104, 15)
    bucket = solid("M196 -26Q246 20 206 70Q170 88 138 52Z", STEEL, foot=8)
    window = flat(box_outline(-62, -72, 86, 84, 16), GLASS) + at(-20, -20, faces.person(hat=faces.hard_hat(ORANGE)), .6)
    track = (solid(box_outline(-190, 78, 270, 70, 35), TYRE, foot=0)
             + "".join(ball(x, 113, 22, SILVER, 4) for x in (-154, -88, -22, 44)))
    return (puffs((-158, -84, 20), (-186, -122, 28)) + tube("M-140 0V-48", STEEL, 16) + arm + bucket
            + block(-184, -8, 130, 86, YELLOW, 22) + block(-78, -90, 124, 168, YELLOW, 24, inside=window) + track)


def tractor():
    driver = at(-78, -56, faces.bust(faces.pig(), BLUE), .72)
    grille = line("M118 14V52M138 14V52", dark(GREEN, .4), 7)
    return (puffs((104, -96, 13), (72, -124, 18), (22, -142, 23)) + tube("M104 0V-60", STEEL, 15) + driver
            + block(-30, -14, 196, 100, GREEN, 28, inside=grille) + block(-160, 6, 150, 80, GREEN, 28)
            + wheel(-92, 70, 80, RED) + wheel(116, 100, 50, RED))


def racing_car():
    streaks = line("M-238 -62H-150M-206 -96H-84M-240 122H-206", light(BLUE, .4), 11)
    body = solid(polygon([(-186, 18), (-84, -22), (-56, 22), (50, 14), (226, 66), (226, 98), (-186, 98)], 18), RED,
                 "M70 38L150 60", 14, inside=rect(-200, 56, 440, 16, WHITE))
    wing = tube("M-170 20L-186 -18", STEEL, 12) + block(-226, -38, 100, 28, RED, 12)
    driver = at(-12, -20, faces.person(hat=faces.racing_helmet(BLUE)), .74)
    return streaks + wing + driver + body + wheel(-116, 88, 58, YELLOW, False) + wheel(126, 94, 52, YELLOW, False)


def saucer():
    stars = "".join(path(star_outline(x, y, radius, .45, rounding=3), YELLOW)
                    for x, y, radius in ((-186, -86, 28), (176, -104, 22), (206, 104, 18)))
    waves = line("M-56 112Q0 132 56 112M-88 138Q0 168 88 138", TEAL, 10)
    dome = solid("M-98 10C-106 -166 106 -166 98 10Z", GLASS, arc(0, -30, 72, 205, 245), 0,
                 inside=at(0, -38, faces.bust(faces.frog(), ORANGE), .8))
    lamps = "".join(ball(x, y, 14, YELLOW, 4) for x, y in ((-140, 32), (-72, 46), (0, 50), (72, 46), (140, 32)))
    hull = (flat(ellipse_outline(0, 70, 84, 30), STEEL)
            + solid(ellipse_outline(0, 34, 196, 52), PURPLE, "M-140 12Q-100 -2 -50 -4", 14) + lamps)
    return stars + waves + at(0, 0, dome + hull, angle=-7)


def sketches():
    """In the order of the engine sounds."""
    return [Picture.centred(*SKETCH, at(LEFTWARDS, RISE, draw(), .96))
            for draw in (digger, tractor, racing_car, saucer)]
