"""The developers' sand box: a floor, two ramps and a ledge of stone across the screen, for the falling-sand, liquid
and many-circles experiments to pile up on, each piece drawn where its body lies; the body of a lorry with fine
edges and stripes, which the edge-smoothing page turns; a play corner of a stone slope, a seesaw, a ball and crates, which the
physics page loads as a level; and an excavator that stands by itself, for that page's joystick."""
from kit import ORANGE, Picture, dark, disc, light, path, polygon, rect
from machines.rigs.diggers import excavator
from props import BALL, CRATE, PLANK, TRESTLE
from scenes import Scene, circle, dynamic, static
from scenes.bodies import polygon as body_polygon

STONE = "#8d8f95"
EDGE = dark(STONE, .3)
FLOOR_Y = 1850  # in content units, within the screen of every device; the floor reaches past its sides
PIECES = {
    "floor": [(-600, FLOOR_Y), (3332, FLOOR_Y), (3332, 2048), (-600, 2048)],
    "left_ramp": [(180, 1150), (260, 1150), (1020, 1640), (960, 1700)],
    "right_ramp": [(2550, 1250), (2470, 1250), (1820, 1700), (1880, 1760)],
    "ledge": [(1180, 1300), (1560, 1300), (1560, 1360), (1180, 1360)],  # below the many circles
}


PLAY_CORNER = {
    "floor": PIECES["floor"],
    "slope": [(60, 1000), (160, 1000), (1040, 1560), (1040, FLOOR_Y + 20), (60, FLOOR_Y + 20)],
}
SEESAW_AT = (1600, 1720)  # the trestle's top, where the plank turns
BALL_AT = (200, 900)
CRATES = [(2300, 1770), (2460, 1770), (2380, 1610)]


def stone(points):
    """A slab of stone with a darker rim, drawn in the scene's coordinates."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    left, top = min(xs), min(ys)
    outline = polygon(points, 8)
    body = path(outline, STONE, stroke=EDGE, stroke_width=10)
    return Picture(max(xs) - left, max(ys) - top, body, left, top)


def lorry_body():
    """A lorry's cab and bed, with thin stripes and round windows whose edges show how a turned picture is smoothed."""
    width, height = 640, 320
    body = (path(polygon([(20, 120), (400, 120), (400, 40), (560, 40), (620, 140), (620, 260), (20, 260)], 18),
                 ORANGE, stroke=dark(ORANGE, .35), stroke_width=8)
            + "".join(rect(40 + 36 * i, 150, 6, 90, dark(ORANGE, .2)) for i in range(10))
            + rect(420, 60, 120, 70, light("#8fd2ff", .2), 14)
            + disc(130, 270, 46, "#3b3f4a") + disc(130, 270, 18, "#c9ccd6")
            + disc(500, 270, 46, "#3b3f4a") + disc(500, 270, 18, "#c9ccd6"))
    return Picture(width, height, body)


def slabs(scene, pieces):
    """Each piece a slab of stone, drawn where its body lies."""
    for name, points in pieces.items():
        picture = stone(points)
        centre = (picture.left + picture.width / 2, picture.top + picture.height / 2)
        shape = body_polygon([(x - centre[0], y - centre[1]) for x, y in points], friction=.7)
        scene.drawing(name, picture, body=static(shape))


def play_corner():
    """A ball that rolls down a slope of stone onto one end of a seesaw, and crates stacked beyond it."""
    scene = Scene("test/test")
    slabs(scene, PLAY_CORNER)
    x, y = SEESAW_AT
    trestle = scene.sprite(TRESTLE, x, y + TRESTLE.height / 2, name="trestle", body=static())
    plank = scene.sprite(PLANK, x, y - PLANK.height / 2, name="plank", body=dynamic(density=.4))
    scene.pivot(trestle, plank, (x, y))
    scene.sprite(BALL, *BALL_AT, name="ball", body=dynamic(circle(0, 0, BALL.width / 2 - 4), density=.6, bounce=.3))
    for number, (x, y) in enumerate(CRATES, 1):
        scene.sprite(CRATE, x, y, name=f"crate_{number}", body=dynamic(density=.3))
    return scene


def bake(out):
    out.picture("body.png", lorry_body())
    scene = Scene("test_sand")
    slabs(scene, PIECES)
    scene.bake(out)
    play_corner().bake(out)
    excavator(standing="spine/excavator").bake(out)
