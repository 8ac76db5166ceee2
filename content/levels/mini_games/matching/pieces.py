"""Pieces that hold a matching game: the child drags pieces from a strip at the bottom of the screen onto their places.
Each stands behind a barrier across the road, which rises once the job is done. In the developers' level the end of
each game also counts, and a warning sign shows should it ever come twice."""
from scenes import box, circle, do, dynamic, static

from .. import art as mini_art
from ..pieces import _give_way, _offer, _once, _piece, _release
from . import art

BARRIER_LIFT = 640
TRACKS = 256
"""The collision category of a train and its rails, which nothing else touches."""
TRAIN_TORQUE = 300000
RAIL_RUN = 9000
FOCUS_DROP = 150


def _barrier(piece, x, level):
    """The barrier and the actions that raise it and hand the vehicle back."""
    ground = level.y(x)
    middle = ground - mini_art.POST_HEIGHT / 2
    top = piece.mark(x, middle - BARRIER_LIFT, name=f"{piece.name}_top")
    barrier = piece.sprite(mini_art.BARRIER, x, middle, name=f"{piece.name}_barrier", body=static())
    return [*_release(), do.move_to(target=barrier, goal=top, x=False, speed=300)]


def _end(piece, x, y, actions, *, watched):
    """The end object. With `watched`, a second end shows a warning sign beside it."""
    end = piece.mark(x, y, name=f"{piece.name}_end")
    end.on_load(do.prop(ext_id="MINI_GAME_END")).on("onPlayerTrigger", *actions)
    if watched:
        twice = piece.sprite(mini_art.ARROW, x, y, name=f"{piece.name}_twice", hidden=True)
        end.on("onPlayerTrigger", do.counter(id=end.name, delta=1))
        end.on_count(2, do.prop(target=twice, visible=True))
    return end


def _focus(piece, x, ground):
    """Where the camera looks during the game: the strip covers the bottom of the screen, so the ground lies high."""
    return piece.mark(x, ground + FOCUS_DROP, name=f"{piece.name}_focus")


def toy_bricks(level, x, watched=False, give_way=None):
    """A tower of three toy bricks beside the road, gone at the start: the child puts each back on its outline."""
    piece = _piece(level, "tower", "toy_brick")
    ground = level.y(x)
    tower_x = x + 450
    bricks = []
    for index, brick in enumerate(art.TOY_BRICKS):
        y = ground - art.BRICK_HEIGHT / 2 - index * art.BRICK_HEIGHT - 10
        piece.sprite(art.BRICK_GHOST, tower_x, y - 20, name=f"tower_ghost{index}")
        bricks.append(piece.sprite(brick, tower_x, y - 20, name=f"tower_brick{index}").on_load(do.prop(ext_id="brick")))
    opening = _barrier(piece, x, level)
    _end(piece, tower_x, ground - 800, opening, watched=watched)
    zone = _offer(level, piece, x, _focus(piece, x, ground))
    _give_way(zone, piece, give_way, [do.prop(target=brick, visible=True) for brick in bricks], opening)
    return piece


def road_tiles(level, x, watched=False, give_way=None):
    """A stretch of toy road whose coloured tiles are gone: the child lays each back in its place."""
    piece = _piece(level, "road", "match_road")
    ground = level.y(x)
    tiles = []
    for index, tile in enumerate(art.TILES):
        tile_x = x + 300 + index * (art.TILE_WIDTH + 20)
        y = level.y(tile_x) - art.TILE_HEIGHT / 2 + 6
        piece.sprite(art.TILE_GHOST, tile_x, y, name=f"road_ghost{index}")
        tiles.append(piece.sprite(tile, tile_x, y, name=f"road_tile{index}").on_load(do.prop(ext_id="tile")))
    opening = _barrier(piece, x, level)
    _end(piece, x + 500, ground - 800, opening, watched=watched)
    zone = _offer(level, piece, x, _focus(piece, x, ground))
    _give_way(zone, piece, give_way, [do.prop(target=tile, visible=True) for tile in tiles], opening)
    return piece


def shape_sign(level, x, give_way=None):
    """A sign beside the road that shows the shade of a shape: the child finds its shape in the strip."""
    piece = _piece(level, "sign", "match")
    ground = level.y(x)
    board_x = x + 450
    board_y = ground - art.BOARD.height / 2 + 10
    piece.sprite(art.BOARD, board_x, board_y, name="sign_board")
    goal = piece.mark(board_x, board_y - art.BOARD_FACE, (260, 260), name="sign_goal")
    opening = _barrier(piece, x, level)
    goal.on_load(do.prop(ext_id="goal")).on("onPlayerTrigger", opening)
    zone = _offer(level, piece, x, _focus(piece, x, ground))
    _give_way(zone, piece, give_way, opening)
    return piece


def train(level, x, watched=False, give_way=None):
    """A train stands on its rails behind a level crossing; each wagon wants its shape. With every shape aboard, the
    train leaves, and the crossing opens."""
    piece = _piece(level, "train", "train_match")
    ground = level.y(x)
    rail_y = ground
    left = x + 200
    tracks = {"category": TRACKS, "mask": TRACKS}
    # Long enough for the whole train to leave the screen before it comes to the end.
    piece.mark(left + RAIL_RUN / 2, rail_y + 12, (RAIL_RUN, 20), name="train_rail",
               body=static(friction=1, **tracks))
    rails = [piece.sprite(art.RAIL, left + (index + .5) * art.RAIL_LENGTH, rail_y + 22, name=f"train_rail{index}")
             for index in range(round(RAIL_RUN / art.RAIL_LENGTH))]
    wheel_y = rail_y - 10 - art.TRAIN_WHEEL
    body_y = wheel_y - 70
    wagons = [left + 260 + index * (art.WAGON_WIDTH + 60) for index in range(3)]
    engine_x = wagons[-1] + art.WAGON_WIDTH / 2 + 60 + art.ENGINE_WIDTH / 2
    length = engine_x + art.ENGINE_WIDTH / 2 - left
    tail = piece.part("train_tail", (left + length / 2, body_y),
                      static(box(left + 40, body_y - 120, length - 40, 150), density=.5, **tracks))
    for wagon_x, wagon in zip(wagons, art.WAGONS):
        tail.sprite(wagon, wagon_x, body_y - art.WAGON_HEIGHT / 2 + 60)
    tail.sprite(art.ENGINE, engine_x, body_y - 65)
    tail.on_load(do.prop(ext_id="train_tail"))
    wheels = []
    for index, wheel_x in enumerate([*(w + d for w in wagons for d in (-120, 120)), engine_x - 150, engine_x + 150]):
        wheel = piece.sprite(art.TRAIN_WHEEL_ART, wheel_x, wheel_y, name=f"train_wheel{index}",
                             body=dynamic(circle(0, 0, art.TRAIN_WHEEL), density=1, friction=1, **tracks))
        # Braked until the game drives them. The train turns on its wheels, so that the game's speed drives it forward.
        piece.pivot(wheel, tail, wheel.at, torque=TRAIN_TORQUE, name=f"wheel_joint{index}")
        wheels.append(wheel)
    holes = []
    for index, wagon_x in enumerate(wagons, start=1):
        card_y = body_y - art.WAGON_HEIGHT - 60
        slot = piece.mark(wagon_x, card_y, (220, 220), name=f"train_slot{index}",
                          body=dynamic(sensor=True, gravity_scale=0, **tracks))
        slot.on_load(do.prop(ext_id=f"num{index}"))
        piece.weld(tail, slot, (wagon_x, card_y), name=f"train_weld{index}")
        hole = piece.sprite(art.HOLE_FRAME, wagon_x, card_y, name=f"train_hole{index}")
        holes.append(hole.on_load(do.prop(ext_id=str(index))))
    # Far away by now, it goes out of sight for good.
    gone = [do.prop(target=thing, visible=False) for thing in (*rails, tail, *wheels, *holes)]
    _end(piece, x + 500, ground - 900, [*_barrier(piece, x, level), *gone], watched=watched)
    zone = _offer(level, piece, x, piece.mark(x + 700, ground - 100, name="train_focus"))
    # The train leaves as if every wagon had its shape.
    _give_way(zone, piece, give_way, do.mini_game_excute())
    return piece


def stone_wall(level, x, watched=False, give_way=None):
    """A wall of three stones across the road, each with the shade of a shape: once every stone has its shape, the wall
    tumbles away."""
    piece = _piece(level, "wall", "stone_match")
    ground = level.y(x)
    wall_x = x + 300
    stones = []
    for index, stone in enumerate(art.STONES, start=1):
        y = ground - art.STONE / 2 - (index - 1) * (art.STONE - 20) + 10
        block = piece.sprite(stone, wall_x, y, name=f"wall_stone{index}",
                             body=static(box(0, 0, art.STONE - 40, art.STONE - 40)))
        block.on_load(do.prop(ext_id=f"num{index}"))
        piece.sprite(art.HOLE_FRAME, wall_x, y, name=f"wall_hole{index}").on_load(do.prop(ext_id=str(index)))
        stones.append(block)
    # The stones fall through the road, and their shapes with them.
    tumble = [[do.prop(target=stone, sensor=True), do.physic_to_dynamic(target=stone),
               do.set_velocity(target=stone, x=300 + 150 * index, y=-700),
               do.prop(target=stone, visible=False, delay=1500), do.remove(target=stone, delay=1600)]
              for index, stone in enumerate(stones)]
    falls = _once(piece, "wall_falls", do.audio(name="car_wood_break"), *tumble, *_release())
    _end(piece, wall_x + 400, ground - 1300, [falls], watched=watched)
    zone = _offer(level, piece, x, _focus(piece, x, ground))
    _give_way(zone, piece, give_way, falls)
    return piece


STRETCH = 15000
"""How much of the developers' level the matching games take."""


def lay_out(level, x):
    """One piece of each matching game from x on, for the developers' level, in `STRETCH`."""
    toy_bricks(level, x + 1500, watched=True)
    road_tiles(level, x + 4000, watched=True)
    shape_sign(level, x + 6500)
    train(level, x + 10000, watched=True)
    stone_wall(level, x + 13500, watched=True)
