"""Road blocks for the developers' road picker: Bezier path files with the textures of their band and ground, and
picture road pieces with their descriptions. All textures repeat without a seam."""
import random

from kit import BROWN, CREAM, SAND, STEEL, Picture, dark, disc, ellipse, light, mix, rect

FOLDER = "assets/levels/godot/"
TRACK = FOLDER + "track/300.png"
GROUND = FOLDER + "ground/100.png"
BLOCK = FOLDER + "bezier_curve/block300.json"
HILL = FOLDER + "bezier_curve/hill.json"
BRIDGE = FOLDER + "image_road/bridge.png"

TRACK_SIZE = (300, 64)
GROUND_TILE = 256
BRIDGE_SIZE = (720, 120)
BRIDGE_ROWS = [0, 24, 96, 120]
EARTH = "#b9865a"
ASPHALT = "#6d7390"
KERB = "#e7e2cf"
# The box of a picture road stands this much above its picture; the description moves it back down.
LIFT = 18.824


def node(anchor, out, arriving):
    return [list(anchor), list(out), list(arriving)]


def track_picture():
    """The band is centred on the path, on which the wheels run: clear above it, then a light kerb, the road, and a
    darker foot that meets the ground."""
    width, height = TRACK_SIZE
    surface = height // 2
    body = (rect(0, surface - 4, width, 8, KERB) + rect(0, surface + 4, width, 20, ASPHALT)
            + rect(0, surface + 4, width, 3, dark(ASPHALT, .2)) + rect(0, height - 8, width, 8, dark(EARTH, .2)))
    for x in range(0, width, 100):
        body += rect(x + 20, surface + 12, 60, 5, light(ASPHALT, .5), 2)
    return Picture(width, height, body)


def ground_picture():
    rng = random.Random(100)
    tile, body = GROUND_TILE, rect(0, 0, GROUND_TILE, GROUND_TILE, EARTH)
    stones = [(rng.uniform(0, tile), rng.uniform(0, tile), rng.uniform(7, 16)) for _ in range(14)]
    for x, y, radius in stones:
        shade = mix(SAND, BROWN, rng.uniform(.2, .8))
        for dx in (-tile, 0, tile):
            for dy in (-tile, 0, tile):
                body += (ellipse(x + dx, y + dy + radius * .2, radius, radius * .7, dark(shade, .25))
                         + ellipse(x + dx, y + dy, radius, radius * .7, shade)
                         + disc(x + dx - radius * .35, y + dy - radius * .25, radius * .25, light(shade, .4)))
    return Picture(tile, tile, body)


def _bridge():
    """A deck of planks on a steel beam; the beam's band is the one that stretches."""
    width, height = BRIDGE_SIZE
    body = rect(0, BRIDGE_ROWS[1], width, BRIDGE_ROWS[2] - BRIDGE_ROWS[1], STEEL)
    for x in range(0, width, 80):
        body += rect(x + 10, BRIDGE_ROWS[1] + 10, 60, BRIDGE_ROWS[2] - BRIDGE_ROWS[1] - 20, light(STEEL, .15), 8)
    body += rect(0, BRIDGE_ROWS[2], width, height - BRIDGE_ROWS[2], dark(STEEL, .2))
    for x in range(0, width, 48):
        body += rect(x + 2, 0, 44, BRIDGE_ROWS[1], "#c9894e", 6) + rect(x + 8, 4, 26, 5, light("#c9894e", .4), 2)
    body += rect(0, BRIDGE_ROWS[1] - 3, width, 3, dark("#c9894e", .35)) + rect(0, 0, width, 3, CREAM)
    return Picture(width, height, body)


def bake_road_blocks(out):
    out.picture(TRACK, track_picture())
    out.picture(GROUND, ground_picture())
    # A low hump across 300 units.
    out.json(BLOCK, [[node((0, 0), (100, -30), (0, 0)), node((300, 0), (300, 0), (200, -30))]])
    # Up and over a crest and down again, 1400 units long.
    out.json(HILL, [[node((0, 0), (260, 0), (0, 0)), node((700, -170), (960, -170), (440, -170)),
                     node((1400, 0), (1400, 0), (1140, 0))]])
    out.picture(BRIDGE, _bridge())
    out.json(BRIDGE.replace(".png", ".json"), {"meshY": BRIDGE_ROWS, "offsetY": LIFT, "friction": 1})
