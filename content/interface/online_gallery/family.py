"""The online gallery's tabs, cards and popups, and the spinner and failure tip of the web service client."""
from kit import (BLUE, CREAM, GLASS, GREEN, INK, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, Picture, around, at, bolt,
                 box_outline, circle_outline, disc, edge_of, flat, gradient, group, hazard_stripes, light, line, path,
                 polar, solid, star_outline, stroke)
from kit.buttons import GO, NAVIGATE, button, button_face
from kit.signs import PAINT, SIGNS, sign

FOLDER = "assets/images/scene/webview"
TAB_SIZE = (460, 206)  # mostly clear: the scene sets tabs 0.7 of their width apart
CARD_SIZE = (764, 552)
ACTION_FRAME_SIZE = (1300, 1000)
TIP_FRAME_SIZE = (1700, 460)
SPINNER_FRAMES, SPINNER_SIZE = 12, 64

SPARKLES = "".join(path(star_outline(x, y, radius, .36, points=4, rounding=3), PAINT)
                   for x, y, radius in ((-12, 10, 60), (38, -36, 30), (42, 40, 20)))
# number in the file's name: (colour, sign)
TABS = {2: (PINK, SPARKLES), 3: (GREEN, SIGNS["download"]), 4: (YELLOW, SIGNS["star"]), 5: (ORANGE, SIGNS["upload"])}


def bar_button(color, symbol):
    return Picture.centred(*TAB_SIZE, at(0, 0, button_face(color, symbol), .92))


def selected_tab(color, symbol):
    """A cream tongue that grows out of the lower edge of the bar."""
    tongue = "M-170 104Q-130 104 -130 64V-40Q-130 -90 -80 -90H80Q130 -90 130 -40V64Q130 104 170 104Z"
    return Picture.centred(*TAB_SIZE, path(tongue, CREAM) + at(0, 13, group(symbol, color=edge_of(color)), 1.15)
                           + at(0, 6, group(symbol, color=color), 1.15))


def card():
    """A picture postcard, with sky where the vehicle goes."""
    width, height = CARD_SIZE
    outline = box_outline(8, 6, width - 16, height - 24, 56)
    window = box_outline(30, 28, width - 60, height - 76, 38)
    return Picture(width, height, at(0, 12, path(outline, INK, opacity=.2)) + solid(outline, CREAM, foot=10, edge=5)
                   + gradient(window, GLASS, light(GLASS, .8)))


def board(size, color):
    """A cream board in a striped frame."""
    width, height = size
    outline = box_outline(8, 8, width - 16, height - 30, 60)
    stripes = hazard_stripes(0, 0, width, height, 96, (color, light(color, .55)))
    bolts = "".join(bolt(x, y, 10) for x in (78, width - 78) for y in (78, height - 92))
    return Picture(width, height, at(0, 13, path(outline, INK, opacity=.25))
                   + solid(outline, color, edge=8, foot=0, inside=stripes)
                   + solid(box_outline(43, 43, width - 86, height - 100, 34), CREAM, edge=6) + bolts)


def sad_cloud():
    cloud = "M-86 78A56 56 0 0 1 -96 -30A74 74 0 0 1 36 -62A50 50 0 0 1 100 -20A50 50 0 0 1 88 78Z"
    face = disc(-42, 0, 9, INK) + disc(18, 0, 9, INK) + line("M-32 44Q-12 24 8 44", INK, 8)
    cross = flat(circle_outline(88, 66, 42), RED) + at(88, 66, sign("close"), .52)
    body = solid(cloud, light(BLUE, .62), "M-76 -40Q-62 -76 -28 -82")
    return Picture.centred(340, 300, at(14, -10, body + face + cross))


def spinner():
    """A ring of dots, the brightest of which goes round."""
    def frame(turn):
        dots = "".join(disc(*polar(19, 360 * (turn - age * 1.5) / SPINNER_FRAMES), 7 - age * .8, ORANGE)
                       for age in range(6))
        plate = disc(0, 0, 30, CREAM, **stroke(edge_of(CREAM), 2))
        return at((turn + .5) * SPINNER_SIZE, SPINNER_SIZE / 2, plate + dots)

    return Picture(SPINNER_FRAMES * SPINNER_SIZE, SPINNER_SIZE, "".join(map(frame, range(SPINNER_FRAMES))))


def done_mark():
    rosette = around(10, disc(0, -44, 20, edge_of(GREEN))) + around(10, disc(0, -44, 15, GREEN)) + disc(0, 0, 46, GREEN)
    return Picture.centred(136, 136, rosette + at(0, 0, sign("check"), .66))


def bake(out):
    pictures = {
        "back": bar_button(NAVIGATE, "home"),
        "loading-sprite": spinner(),
        "ui7-kuang-1-1": board(TIP_FRAME_SIZE, ORANGE),
        "ui7-icon-1-1": sad_cloud(),
        "ui7-kuang-2-1": card(),
        "ui5-kuang": board(ACTION_FRAME_SIZE, TEAL),
        "ui7-dian-1": done_mark(),
        "ui7-icon-6-1": Picture.centred(56, 56, at(0, 0, sign("download", INK), .44)),
        "ui7-icon-3-3": button(GO, "download", 300),
        "ui7-icon-5-3": button(GO, "upload", 300),
    }
    for number, (color, symbol) in TABS.items():
        face = at(0, 5, group(symbol, color=edge_of(color))) + group(symbol, color=WHITE)
        pictures[f"ui7-icon-{number}-1"] = bar_button(color, face)
        pictures[f"ui7-icon-{number}-2"] = selected_tab(color, symbol)
    for name, picture in pictures.items():
        out.picture(f"{FOLDER}/{name}.png", picture)
