"""The road of the parade on the home screen. It is dead level, since a vehicle that got stuck would stop them all."""
from kit import BLUE, CREAM, GREEN, ORANGE, PURPLE, RED, WHITE, YELLOW, Picture, at, dark, light, line, rect
from places import TOWN
from scenes import Level, do, static
from scenes.level import START
from skeletons.cast import FRIEND_SIZE

# The app shows this level magnified about the origin. All lengths here are the screen's, until `near` converts them.
ZOOM = 2.5
LEFT, RIGHT = -6000, 8000  # of the ground: well beyond where the longest vehicle waits and leaves, on the widest screen
START_X = -720
KERB_Y, WHEELS_Y, WALL_Y, BOTTOM = 1660, 1790, 1860, 2060
TILE = 1600
TILES = range(-1, 3)
BRICK = (200, 95)
ASPHALT = "#8d8aa8"
FRIENDS = (("builder", 250, 1), ("dog", 480, 1), ("engineer", 2480, -1), ("rabbit", 2250, -1), ("bear", -520, 1),
           ("cat", 3300, -1))  # name, x, facing
FRIEND_SCALE = .34


def near(*lengths):
    return tuple(length / ZOOM for length in lengths)


def brick(colour):
    width, height = BRICK
    return (rect(3, 3, width - 6, height - 6, dark(colour, .16), 14) + rect(3, 3, width - 6, height - 22, colour, 14)
            + line("M26 22h80", light(colour, .5), 9))


def brick_row(y, shift, colours):
    return "".join(at(i * BRICK[0] + shift, y, brick(colours[i % len(colours)])) for i in range(-1, len(colours)))


def road():
    """A seamless length of road on a wall of toy bricks."""
    kerb = "".join(rect(x, KERB_Y, 100, 30, RED if x % 200 else WHITE) for x in range(0, TILE, 100))
    dashes = "".join(rect(x + 50, 1752, 170, 16, CREAM, 8) for x in range(0, TILE, 320))
    rows = ((RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE, YELLOW, BLUE),
            (GREEN, PURPLE, ORANGE, BLUE, RED, GREEN, RED, ORANGE))
    body = (rect(0, KERB_Y, TILE, WALL_Y - KERB_Y, ASPHALT) + kerb + rect(0, KERB_Y + 30, TILE, 10, dark(ASPHALT, .2))
            + dashes + rect(0, WALL_Y, TILE, BOTTOM - WALL_Y, dark(ASPHALT, .55))
            + brick_row(WALL_Y + 4, 0, rows[0]) + brick_row(WALL_Y + 4 + BRICK[1], BRICK[0] / 2, rows[1])
            + rect(0, WALL_Y - 22, TILE, 28, CREAM))
    return Picture(TILE, BOTTOM - KERB_Y, body, 0, KERB_Y)


def bake(out):
    level = Level("home", TOWN)
    tile = level.art("road", road().scaled(1 / ZOOM), resolution=ZOOM)
    for place in TILES:
        # Each reaches a little over the next, so that no seam shows.
        level.behind.sprite(tile, *near((place + .5) * TILE, (KERB_Y + BOTTOM) / 2), size=(tile.width + 1, tile.height))
    level.road.mark(*near((LEFT + RIGHT) / 2, WHEELS_Y + 500), near(RIGHT - LEFT, 1000), name="ground",
                    body=static(friction=1))
    level.behind.mark(*near(START_X, WHEELS_Y), name="start", tag=START)

    for name, x, facing in FRIENDS:
        x, feet = near(x, KERB_Y + 12)
        friend = level.behind.mark(x, feet - FRIEND_SIZE[1] * FRIEND_SCALE / 2, FRIEND_SIZE, name=name,
                                   scale=(facing * FRIEND_SCALE, FRIEND_SCALE))
        friend.on_load(do.spine(name=name, play="cheer" if name in ("builder", "rabbit") else "idle"))
    level.bake(out, sheet=False)
