"""The pictures of the matching pieces in the developers' level and the levels that use them."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, Picture, ball, block,
                 box_outline, dark, disc, light, line, mix, path, polygon, solid)
from scenes import Shelf

SHELF = Shelf("matching")

BRICK_WIDTH, BRICK_HEIGHT = 300, 170
TILE_WIDTH, TILE_HEIGHT = 220, 80
HOLE = 280
WAGON_WIDTH, WAGON_HEIGHT = 420, 200
ENGINE_WIDTH = 520
TRAIN_WHEEL = 60
STONE = 320
BOARD_FACE = 100
GHOST = mix(INK, WHITE, .6)


def _toy_brick(colour):
    """A toy building brick with studs on top."""
    studs = "".join(block(x - 34, -BRICK_HEIGHT / 2 - 26, 68, 40, colour, 12) for x in (-80, 80))
    body = block(-BRICK_WIDTH / 2, -BRICK_HEIGHT / 2, BRICK_WIDTH, BRICK_HEIGHT, colour, 20)
    return Picture.centred(BRICK_WIDTH + 20, BRICK_HEIGHT + 80, studs + body)


def _ghost(width, height, radius=20, studs=True):
    """Where a piece belongs: its faint outline, dashed."""
    outline = box_outline(-width / 2, -height / 2, width, height, radius)
    body = path(outline, GHOST, opacity=.35) + line(outline, light(GHOST, .5), 8, stroke_dasharray="22 14")
    if studs:
        body += "".join(line(box_outline(x - 34, -height / 2 - 26, 68, 40, 12), light(GHOST, .5), 6,
                             stroke_dasharray="14 10") for x in (-80, 80))
    return Picture.centred(width + 20, height + (80 if studs else 20), body)


def _tile(colour):
    """A chunky paving tile of a toy road."""
    return Picture.centred(TILE_WIDTH + 16, TILE_HEIGHT + 16,
                           block(-TILE_WIDTH / 2, -TILE_HEIGHT / 2, TILE_WIDTH, TILE_HEIGHT, colour, 16))


def _board():
    """A sign on a post, on which the card of a shape hangs: the card's place is `BOARD_FACE` above its centre."""
    post = block(-22, 60, 44, 220, STEEL, 16)
    face = block(-170, -270, 340, 340, CREAM, 36, inside=block(-150, -250, 300, 300, light(BLUE, .75), 26, edge=0))
    return Picture.centred(360, 580, post + face)


def _hole():
    """A frame that shows where a shape is to be dropped."""
    outline = box_outline(-HOLE / 2, -HOLE / 2, HOLE, HOLE, 40)
    return Picture.centred(HOLE + 16, HOLE + 16, line(outline, light(YELLOW, .2), 10, stroke_dasharray="26 16"))


def _engine():
    """The locomotive, facing right, round its centre; its wheels turn of their own."""
    half = ENGINE_WIDTH / 2
    cab = block(-half, -130, 200, 230, RED, 24, inside=block(-half + 40, -100, 120, 90, mix(BLUE, WHITE, .6), 16,
                                                               edge=0))
    boiler = block(-half + 180, -50, ENGINE_WIDTH - 180, 150, GREEN, 60)
    chimney = block(half - 120, -130, 60, 100, dark(STEEL, .1), 14)
    bumper = block(half - 20, 40, 40, 40, YELLOW, 10)
    return Picture.centred(ENGINE_WIDTH + 40, 270, chimney + boiler + cab + bumper)


def _wagon(colour):
    half = WAGON_WIDTH / 2
    bed = block(-half, -WAGON_HEIGHT / 2, WAGON_WIDTH, WAGON_HEIGHT, colour, 22)
    hitch = block(half - 4, WAGON_HEIGHT / 2 - 60, 40, 24, dark(STEEL, .1), 8)
    return Picture.centred(WAGON_WIDTH + 80, WAGON_HEIGHT + 20, bed + hitch)


def _wheel():
    return Picture.centred(2 * TRAIN_WHEEL + 16, 2 * TRAIN_WHEEL + 16,
                           ball(0, 0, TRAIN_WHEEL, dark(STEEL, .2)) + disc(0, 0, TRAIN_WHEEL * .45, SILVER))


def _rail(length):
    sleepers = "".join(block(x, -6, 60, 30, BROWN, 6, edge=0) for x in range(round(-length / 2), round(length / 2 - 60),
                                                                              120))
    rail = block(-length / 2, -22, length, 18, SILVER, 6)
    return Picture.centred(length, 48, sleepers + rail)


def _stone(seed):
    """A big grey stone block of a wall."""
    points = [(-150, -140 + seed * 6), (120 - seed * 8, -156), (156, 110), (-140 + seed * 10, 150)]
    return Picture.centred(STONE + 24, STONE + 24, solid(polygon(points, 40), mix(STEEL, SILVER, .5 + seed * .1),
                                                         foot=18))


TOY_BRICKS = [SHELF.add(f"toy_brick_{name}", _toy_brick(colour))
              for name, colour in (("red", RED), ("blue", BLUE), ("yellow", YELLOW))]
BRICK_GHOST = SHELF.add("toy_brick_ghost", _ghost(BRICK_WIDTH, BRICK_HEIGHT))
TILES = [SHELF.add(f"road_tile_{name}", _tile(colour))
         for name, colour in (("red", RED), ("yellow", YELLOW), ("blue", BLUE), ("green", GREEN))]
TILE_GHOST = SHELF.add("road_tile_ghost", _ghost(TILE_WIDTH, TILE_HEIGHT, 16, studs=False))
BOARD = SHELF.add("shape_board", _board())
HOLE_FRAME = SHELF.add("shape_hole", _hole())
ENGINE = SHELF.add("train_engine", _engine())
WAGONS = [SHELF.add(f"train_wagon_{name}", _wagon(colour)) for name, colour in (("blue", BLUE), ("orange", ORANGE),
                                                                               ("yellow", YELLOW))]
TRAIN_WHEEL_ART = SHELF.add("train_wheel", _wheel())
RAIL_LENGTH = 3000
RAIL = SHELF.add("rail", _rail(RAIL_LENGTH), resolution=.5)
STONES = [SHELF.add(f"wall_stone{seed}", _stone(seed)) for seed in range(3)]
