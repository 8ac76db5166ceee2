"""The workshop in which a new vehicle is shown off and given its engine sound."""
from kit import (BLUE, GREEN, INK, ORANGE, PINK, RED, SILVER, STEEL, WHITE, YELLOW, Picture, at, box_outline,
                 clipped, dark, disc, gradient, hazard_stripes, light, line, mix, path, polygon, rect)
from kit.layouts import box, folder, layer, placeholder, write_layout
from kit.signs import sign
from places.backgrounds.land import tree
from props.festive import bunting
from scenes import Scene, static

from . import engines

LAYOUT = "assets/psd/scene_create_train_sound"
WIDTH, HEIGHT = 2732, 2048  # each strip is as wide as this, and repeats
FLOOR_Y = 1200  # where wall and floor meet
TRACK_Y = 1320  # where the wheels stand
EDGE_Y = 1400  # where the floor ends
CAR_HEIGHT = 1040
CARDS_Y = 1760
WALL, DADO, FLOOR, APRON = "#cdeef2", "#a6dde6", "#dfe3ee", "#4a86c8"


def washed(colour):
    """What hangs on the wall is paler than what stands before it."""
    return mix(colour, WALL, .42)


def window():
    pane = box_outline(-250, 0, 500, 420, 36)
    outside = (gradient(pane, "#8fd2ff", "#eaf8ff") + disc(-120, 560, 270, "#b4e69c") + disc(190, 600, 290, "#a2dd8b")
               + at(-110, 320, tree("#8fd89a"), .55) + disc(130, 100, 52, "#ffee9c"))
    return (clipped(pane, outside) + line(pane + "M0 0V420M-250 210H250", WHITE, 22)
            + rect(-290, 420, 580, 30, light(WALL, .7), 14))


def tool_board():
    board = "#f3dfbd"
    holes = "".join(disc(x, y, 5, dark(board, .14)) for x in range(-240, 241, 60) for y in range(40, 380, 60))
    hammer = rect(-12, -70, 24, 190, washed(ORANGE), 12) + rect(-56, -110, 112, 56, washed(STEEL), 14)
    return (rect(-290, 0, 580, 380, board, 30) + holes + at(-170, 190, sign("wrench", washed(BLUE)), 1.9, -45)
            + at(0, 190, hammer) + at(160, 120, sign("gear", washed(RED)), 1.3)
            + at(190, 270, sign("gear", washed(GREEN)), 1))


def loudspeaker():
    case = washed("#6f66a0")
    cones = "".join(disc(0, y, radius, dark(case, .2)) + disc(0, y, radius * .74, washed(YELLOW))
                    + disc(0, y, radius * .3, dark(case, .2)) for y, radius in ((-310, 52), (-130, 92)))
    return rect(-130, -400, 260, 404, case, 30) + cones


def lamp():
    cone = polygon([(-70, 230), (70, 230), (380, FLOOR_Y), (-380, FLOOR_Y)])
    beam = gradient(cone, ("#fffbd8", .75), ("#fffbd8", .1))
    return (beam + line("M0 0V150", washed(STEEL), 10) + disc(0, 226, 38, "#fff6b8")
            + path("M-104 232Q-96 132 0 132T104 232Z", washed(RED)))


def wall():
    planks = "".join(rect(x * WIDTH / 16 - 3, 0, 6, FLOOR_Y, dark(WALL, .04)) for x in range(17))
    body = (rect(0, 0, WIDTH, FLOOR_Y, WALL) + planks + rect(0, 900, WIDTH, 300, DADO) + rect(0, 886, WIDTH, 26, WHITE)
            + at(400, 370, window()) + at(1366, 400, tool_board()) + at(2332, 370, window())
            + at(880, 0, lamp()) + at(1852, 0, lamp()))
    notes = "".join(at(x, y, sign("music", washed(colour)), .7, angle) for x, y, colour, angle in (
        (790, 560, PINK, -12), (930, 440, BLUE, 10), (1800, 450, ORANGE, -8), (1940, 580, GREEN, 12)))
    body += notes + at(190, FLOOR_Y, loudspeaker()) + at(WIDTH - 190, FLOOR_Y, loudspeaker())
    return Picture(WIDTH, FLOOR_Y, body + "".join(bunting(x, 0, WIDTH / 2, 12, 1.1) for x in (0, WIDTH / 2)))


def floor():
    """From the wall to the bottom of the screen."""
    band = 60
    studs = "".join(disc((i + .5 + row % 2 / 2) * WIDTH / 20, EDGE_Y + 130 + row * 118, 34, light(APRON, .08))
                    for i in range(-1, 20) for row in range(5))
    body = (rect(0, FLOOR_Y, WIDTH, EDGE_Y - FLOOR_Y, FLOOR) + rect(0, FLOOR_Y, WIDTH, 22, dark(FLOOR, .14))
            + rect(0, EDGE_Y, WIDTH, HEIGHT - EDGE_Y, APRON) + studs
            + hazard_stripes(0, EDGE_Y, WIDTH, band, WIDTH / 24) + rect(0, EDGE_Y + band, WIDTH, 16, INK, opacity=.25))
    return Picture(WIDTH, HEIGHT - FLOOR_Y, body, 0, FLOOR_Y)


def track():
    """The ground under the wheels, in the screen's coordinates, with a rubber mat on it."""
    scene = Scene("scene_create_train_track")
    mat = rect(0, 14, 2400, 92, dark(STEEL, .1), 46) + rect(0, 0, 2400, 92, light(STEEL, .25), 46) + line(
        "M90 62H2310", SILVER, 8, stroke_dasharray="70 54")
    scene.sprite(scene.art("mat", Picture(2400, 108, mat)), WIDTH / 2, TRACK_Y)
    scene.mark(WIDTH / 2, TRACK_Y + 200, (3 * WIDTH, 400), name="track", body=static(friction=1))
    return scene


def bake(out):
    write_layout(out, LAYOUT, [folder("group", [
        box("paper", WALL, bkg=1),
        layer("bg2", wall(), WIDTH / 2, FLOOR_Y / 2, anchor="L"),
        layer("bg3", floor(), WIDTH / 2, (FLOOR_Y + HEIGHT) / 2, anchor="L"),
        folder("road", []),
        placeholder("car", WIDTH / 2, TRACK_Y - CAR_HEIGHT / 2, WIDTH, CAR_HEIGHT),
        placeholder("select_sound", WIDTH / 2, CARDS_Y),
    ])])
    out.picture(f"{LAYOUT}/images/note.png", engines.card())
    for number, sketch in enumerate(engines.sketches(), 1):
        out.picture(f"{LAYOUT}/images/sketch{number}.png", sketch)
    out.sheet("assets/images/scene/sound_picker/vol", {f"vol{frame + 1}": engines.meter(frame) for frame in range(4)})
    track().bake(out, sheet=False)
