"""The small parts that many pieces share, so that they all belong to one toy set."""
from kit import (BLUE, CREAM, GLASS, INK, ORANGE, OUTLINE, RED, SILVER, STEEL, WHITE, YELLOW, arc, around, at, ball,
                 block, box_outline, circle_outline, clipped, dark, disc, edge_of, faces, flat, hazard_stripes, light,
                 line, path, polar, polygon, rect, solid)

STUD_PITCH = 68
RUBBER = "#453e60"
LAMP = "#fff0a0"
CORNER = 13


def studs(paint, left, right, top=0):
    return "".join(flat(box_outline(x + 14, top - 15, 40, 30, 8), paint, 5)
                   + line(f"M{x + 24} {top - 8}h10", light(paint, .5), 4) for x in range(left, right, STUD_PITCH))


def shell(outline, paint, shine="", inside=""):
    """A piece's painted body, from an outline or from corner points."""
    return solid(outline if isinstance(outline, str) else polygon(outline, CORNER + 3), paint, shine, 20, inside=inside)


def slab(width, height, paint, inside="", top=0):
    """A plain studded brick."""
    return studs(paint, 0, width, top) + block(0, top, width, height, paint, CORNER, inside=inside)


def glass(outline, paint, inside="", glint=None, edge=OUTLINE):
    """A window with someone or something behind it. `glint` is where its reflection starts."""
    outline = outline if isinstance(outline, str) else polygon(outline, 18)
    shade = at(5, 9, line(outline, dark(GLASS, .13), 16))
    sheen = at(*glint, line("M0 0l-20 34M13 12l-9 15", WHITE, 7, opacity=.85)) if glint else ""
    return path(outline, GLASS) + clipped(outline, shade + sheen + inside) + line(outline, edge_of(paint), edge)


def rider(x, y, head, shirt=ORANGE, scale=.8):
    return at(x, y, faces.bust(head, shirt), scale)


def driver(x, y, head, shirt=ORANGE, scale=.8, hand=faces.SKINS[1]):
    """Someone with a hand on the steering wheel."""
    wheel = line("M84 84L116 120", STEEL, 10) + line("M96 44L72 104", RUBBER, 13)
    arm = line("M24 80Q52 94 80 68", edge_of(shirt), 26) + line("M24 80Q52 94 80 68", shirt, 19)
    return at(x, y, wheel + faces.bust(head, shirt) + arm + flat(circle_outline(84, 64, 13), hand, 4), scale)


def builder(skin=1, hat=YELLOW, mouth="smile"):
    return faces.person(faces.SKINS[skin], faces.hard_hat(hat), mouth)


def firefighter(skin=0, mouth="smile"):
    return faces.person(faces.SKINS[skin], faces.fire_helmet(RED), mouth)


def racer(helmet=WHITE):
    return faces.person(faces.SKINS[0], faces.racing_helmet(helmet), "grin")


def seam(outline, paint):
    """A groove, with a lit lower lip so that it shows on black paint too."""
    return at(1.5, 3, line(outline, light(paint, .28), 4)) + line(outline, dark(paint, .42), 4.5)


def recess(x, y, width, height, paint, radius=10):
    return (rect(x, y + 3, width, height, light(paint, .32), radius)
            + rect(x, y, width, height, dark(paint, .4), radius))


def vents(x, y, count, length, paint, pitch=26):
    return "".join(recess(x + i * pitch, y, 12, length, paint) for i in range(count))


def slats(x, y, count, length, paint, pitch=22):
    return "".join(recess(x, y + i * pitch, length, 10, paint) for i in range(count))


def rib(x, y, width, height, paint):
    return (rect(x + 3, y + 4, width, height, dark(paint, .3), 9) + rect(x, y, width, height, light(paint, .22), 9))


def handle(x, y):
    return flat(box_outline(x, y, 36, 13, 6), SILVER, 4)


def lamp(x, y, radius=22, color=LAMP):
    return (flat(circle_outline(x, y, radius), SILVER, 5) + disc(x, y, radius * .72, color)
            + disc(x - radius * .24, y - radius * .26, radius * .22, WHITE))


def lens(x, y, width, height, color=LAMP):
    return (flat(box_outline(x, y, width, height, 9), color, 5)
            + line(f"M{x + 9} {y + 10}v{height * .25:g}", light(color, .75), 5))


def metal(x, y, width, height, color=STEEL, radius=10):
    return block(x, y, width, height, color, radius, 5)


def warning_band(x, y, width, height):
    outline = box_outline(x, y, width, height, 7)
    return clipped(outline, hazard_stripes(x, y, width, height)) + line(outline, dark(YELLOW, .65), 4)


def chevrons(x, y, width, height):
    outline = box_outline(x, y, width, height, 7)
    return clipped(outline, hazard_stripes(x, y, width, height, 48, (CREAM, RED))) + line(outline, edge_of(RED), 4)


def grille(x, y, width, height):
    bars = "".join(f"M{x + 10} {bar}H{x + width - 10}" for bar in range(y + 16, y + height - 8, 17))
    return flat(box_outline(x, y, width, height, 12), SILVER, 5) + line(bars, STEEL, 7)


NEEDLE_AT_REST = -50


def gauge_needle(radius, angle=NEEDLE_AT_REST):
    return line("M0 0L%g %g" % polar(radius * .55, angle), RED, 5) + disc(0, 0, 4.5, INK)


def gauge(x, y, radius, angle=NEEDLE_AT_REST):
    """Without an angle it has no needle."""
    ticks = around(8, line(f"M0 {-radius * .68:g}v{radius * .12:g}", STEEL, 3))
    return at(x, y, flat(circle_outline(0, 0, radius), SILVER, 5) + disc(0, 0, radius * .8, WHITE) + ticks
              + ("" if angle is None else gauge_needle(radius, angle)))


def hose_reel(x, y, radius):
    coils = "".join(disc(x, y, radius * share, CREAM, stroke=dark(CREAM, .35), stroke_width=3.5)
                    for share in (.84, .66, .48))
    return flat(circle_outline(x, y, radius), STEEL, 5) + coils + ball(x, y, radius * .28, RED, 4)


def ladder(length, width, color=SILVER):
    """A ladder lying along the x axis from the origin, `width` deep."""
    rungs = "".join(f"M{x} 6V{width - 6}" for x in range(26, length - 12, 44))
    return (line(rungs, edge_of(color), 17) + line(rungs, dark(color, .1), 9)
            + flat(box_outline(0, 0, length, 15, 7), color, 5)
            + flat(box_outline(0, width - 15, length, 15, 7), color, 5))


def beacon_dome(color, width=76, height=66):
    """The glass of a warning light, standing on the origin."""
    half = width / 2
    outline = f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z"
    bulb = disc(0, -height * .36, half * .52, light(color, .4)) + disc(0, -height * .36, half * .26, light(color, .85))
    return solid(outline, color, arc(0, half - height, half * .7, 195, 245), 0, 5, bulb, 6)


def light_bar(width, height, colors=(RED, BLUE)):
    """Two lamps with a siren between them, standing on the origin."""
    half = width / 2
    lamps = "".join(block(x, -height, half - 18, height + 8, color, 24, 5,
                          disc(x + half / 2 - 9, -height * .42, height * .24, light(color, .7)))
                    for x, color in zip((-half, 18), colors))
    return lamps + grille(-26, -height + 4, 52, height)


def flame(length, width):
    """A jet of fire from the origin to the left."""
    outline = ("M0 -40C-30 -62 -56 -46 -84 -52Q-70 -36 -62 -30Q-84 -18 -100 0"
               "Q-84 18 -62 30Q-70 36 -84 52C-56 46 -30 62 0 40Z")
    body = (flat(outline, ORANGE, 5) + at(0, 0, path(outline, YELLOW), (.68, .6))
            + at(0, 0, path(outline, CREAM), (.36, .3)))
    return at(0, 0, body, (length / 100, width / 110))
