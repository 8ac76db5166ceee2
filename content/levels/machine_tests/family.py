"""The test drives of the machines that dig, break, hoist and drill."""
from kit import BLUE, CREAM, GREEN, SILVER, Picture, block, dark, disc, light, path, rect, solid
from levels import TestDrive
from places import HARBOUR, QUARRY, SITE, TOWN
from props import BARREL, CONE
from scenes import GROUND_Y, do, dynamic, sensor, static

BRICK, MORTAR = "#e2694a", "#f6d9b8"
BRICK_SIZE = (80, 40)
MARGIN = 4


def _level(name, place, length):
    level = TestDrive(f"test/{name}", place, length)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    return level


def _wall(level, columns, rows, colour):
    width, height = BRICK_SIZE
    bricks = "".join(block(width * (column - row % 2 / 2) + 3, height * row + 3, width - 6, height - 6,
                           light(colour, (row * 7 + column * 3) % 4 * .07), 6, 3)
                     for row in range(rows) for column in range(columns + 1))
    size = width * columns, height * rows
    return level.art(f"wall-{columns}x{rows}", Picture(*size, rect(0, 0, *size, MORTAR) + bricks))


def excavator():
    level = _level("excavator", SITE, 3700)
    for x, width, height in ((1250, 380, 190), (2500, 620, 420)):
        level.heap(x, width, height).on_load(do.destructible_terrain(color=SITE.mud))
    level.decorate(CONE, 850, 3050)
    return level


def hammer():
    level = _level("hammer", TOWN, 3300)
    for x, rows, colour in ((1250, 7, BRICK), (2350, 11, "#8f9bb8")):
        level.stand(_wall(level, 2, rows, colour), x, body=static()).on_load(do.destructible(gridW=40),
                                                                             do.destructible_mgr(state="create"))
    level.decorate(CONE, 950, 2750)
    return level


def breaker():
    level = _level("breaker", QUARRY, 4000)
    for x, columns, rows, colour in ((1300, 2, 9, BRICK), (2200, 3, 12, "#8f9bb8"), (3100, 4, 16, "#e8a94d")):
        level.stand(_wall(level, columns, rows, colour), x, body=static()).on_load(do.destructible(gridW=40, density=30))
    return level


def _container(width, height, colour):
    ribs = "".join(rect(x, 26, 12, height - 52, dark(colour, .2), 6) for x in range(34, width - 30, 30))
    lug = block(width / 2 - 50, 0, 100, 22, SILVER, 8, 4)
    return Picture(width + 2 * MARGIN, height + 2 * MARGIN, block(0, 0, width, height, colour, inside=ribs) + lug,
                   -MARGIN, -MARGIN)


def crane():
    """A container stands in the road, and belongs on the stand behind the flag."""
    level = _level("crane", HARBOUR, 2300)
    box_art = level.art("container", _container(320, 160, BLUE), margin=MARGIN)
    cargo = level.stand(box_art, 1100, name="cargo", body=dynamic(density=2, angular_damping=2))
    cargo.on_load(do.prop(interactType="cargo"))
    arrow = "M240 18h40v22h22l-42 34l-42 -34h22Z"
    stand_art = level.art("stand", Picture(528, 98, block(0, 0, 520, 90, GREEN) + path(arrow, CREAM), -MARGIN, -MARGIN),
                          margin=MARGIN)
    stand = level.stand(stand_art, 2850, name="stand", body=static())
    docker = level.friend("builder", 3300, flip=True, greets=False)
    top = level.behind.mark(stand.x, GROUND_Y - 95, (300, 10), name="stand_top", body=sensor())
    top.on_contact(cargo, do.audio(name="car_g_ok"), do.spine(target=docker, play="cheer"), do.remove())
    return level


def _spring():
    pool = "M-130 0C-130 -70 -40 -66 0 -58S130 -70 130 0S40 66 0 60S-130 70 -130 0Z"
    bubbles = "".join(disc(x, y, r, light(BLUE, .6)) for x, y, r in ((40, -10, 12), (70, 14, 8), (-20, 20, 7)))
    return Picture.centred(280, 150, solid(pool, BLUE, "M-96 -16Q-84 -40 -48 -38") + bubbles)


def drill():
    """Water lies under a patch of soft ground."""
    level = TestDrive("test/drill", TOWN, 2600)
    patch = 900, 1800
    level.ground([(level.left, GROUND_Y), (patch[0], GROUND_Y)])
    level.ground([(patch[1], GROUND_Y), (level.right, GROUND_Y)])
    soft = level.ground([(x, GROUND_Y) for x in patch], soil=TOWN.loose, solid=True, name="soft")
    soft.on_load(do.destructible_terrain(color=TOWN.mud, layer="behind"))
    water = level.front.sprite(level.art("spring", _spring()), 1350, GROUND_Y + 230, name="spring", body=sensor())
    water.on_load(do.prop(interactType="water", liquidColor=BLUE))
    level.decorate(BARREL, 700, 2000)
    return level


def bake(out):
    for make in (excavator, hammer, breaker, crane, drill):
        make().bake(out)
