"""What the scene-export page of the developer build shows: a small garden scene to drag about, the atlas of road
stones from which the page cuts one stone, and the butterfly with flapping wings that flies its loop."""
from kit import INK, PINK, YELLOW, Picture, at, disc, flat, line, mirrored, rect
from places.backgrounds import land
from props import CRATE
from props.mine import ROCK
from props.street import BENCH, FLOWERS, TREE
from scenes import Scene
from skeletons import LEVEL_FOLDER, Skeleton

GRASS, EARTH = "#5cc95a", "#b07a4f"
STONE = "#a39bb3"
GROUND_Y = 1500
GROUND = (-600, 3400)  # from and to x, past the sides of the widest screen
ATLAS_SIZE = (348, 540)
# The stone that the page cuts out: its top left corner and size in the atlas.
CUT_STONE = (8, 416, 265, 124)
FLAP_TIME = .36  # seconds for one beat of the wings


def ground():
    """A band of earth under a strip of grass, drawn in the scene's coordinates."""
    left, right = GROUND
    width, depth = right - left, 2048 - GROUND_Y
    body = rect(0, 0, width, depth, EARTH) + rect(0, 0, width, 46, GRASS) + rect(0, 46, width, 10, "#4aa948")
    return Picture(width, depth, body)


def atlas():
    """Road stones of three sizes; the largest fills the bottom of the sheet, where the page cuts it out."""
    x, y, width, height = CUT_STONE
    rock = land.rock(STONE)  # stands on the origin, 226 wide and 132 high
    body = (at(110, 150, rock, .7) + at(250, 300, rock, .5) + at(100, 330, rock, .45)
            + at(x + width / 2, y + height - 6, rock, min(width / 236, (height - 8) / 132)))
    return Picture(*ATLAS_SIZE, body)


def garden():
    scene = Scene("test/test02")
    left, _ = GROUND
    band = ground()
    scene.sprite(scene.art("ground", band), left + band.width / 2, GROUND_Y + band.height / 2, name="ground")
    for name, art, x in (("tree", TREE, 600), ("flowers", FLOWERS, 1050), ("bench", BENCH, 1500),
                         ("crate", CRATE, 1950), ("rock", ROCK, 2350)):
        # Standing on the grass: a sprite's place is its middle.
        scene.sprite(art, x, GROUND_Y + 10 - art.height / 2 + art.margin, name=name)
    scene.art("props_roadstone", atlas())
    return scene


def _wing():
    """The right wing, hinged on the body's line."""
    return flat("M0 0C20 -60 74 -36 34 2C58 36 12 48 0 6Z", PINK, 3) + disc(26, -18, 7, YELLOW)


def butterfly():
    skeleton = Skeleton(f"{LEVEL_FOLDER}/newfly4", resolution=1.5)
    for side, drawing in (("left", mirrored(_wing())), ("right", _wing())):
        wing = Picture(80, 100, drawing, -80 if side == "left" else 0, -50)
        skeleton.slot(f"{side}_wing", skeleton.bone(f"{side}_wing", 0, 0), wing)
    skeleton.slot("body", skeleton.bone("body", 0, 0), Picture.centred(16, 44, line("M0 -14V20", INK, 8)))
    flap = skeleton.animation("animation")
    for side in ("left", "right"):
        flap.scale(f"{side}_wing", (0, (1, 1)), (FLAP_TIME / 2, (.25, 1)), (FLAP_TIME, (1, 1)))
    flap.move("body", (0, (0, 0)), (FLAP_TIME / 2, (0, -4)), (FLAP_TIME, (0, 0)))
    return skeleton


def bake(out):
    garden().bake(out)
    butterfly().bake(out)
