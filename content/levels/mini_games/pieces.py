"""Pieces that hold a mini-game. Each is offered when the vehicle reaches its zone: the camera turns to the piece, the
controller slides in, and when the job is done the camera and the controls go back to the vehicle."""
from scenes import do, sensor, static

from . import art

GATE_LIFT = 640
ZONE_ROOM = 500


def _piece(level, name, script, **options):
    piece = level.road.insert(name, action="level_insert_game")
    piece.mark(0, 0, name=f"{name}_props").on_load(do.set_level_props(script=script, **options))
    return piece


def _offer(level, piece, x, focus):
    """A zone before the piece that stops the vehicle and starts the game once the camera has come."""
    zone = piece.mark(*level.above(x - ZONE_ROOM, 300), (200, 600), name=f"{piece.name}_zone", body=sensor())
    zone.on_vehicle(do.game_camera_transform(target=focus, auto_scale=False))


def _release(*actions):
    return [do.mini_game_stop(), *actions, do.game_camera_transform(resume=True)]


def gate(level, x, script, ui, ui_type, **options):
    """A barrier across the road that the controller raises; the vehicle drives on under it. `ext_id` of the barrier
    is "up" for the buttons and "1" for a crank or a slider."""
    piece = _piece(level, f"gate_{script}", script, ui=ui, ui_type=ui_type, **options)
    ground = level.y(x)
    middle = ground - art.POST_HEIGHT / 2
    top = piece.mark(x, middle - GATE_LIFT, name=f"{piece.name}_top")
    barrier = piece.sprite(art.BARRIER, x, middle, name=f"{piece.name}_barrier", body=static())
    focus = piece.mark(x - 300, ground - 400, name=f"{piece.name}_focus")
    ext_id = "up" if ui == "buttons" else "1"
    lift = do.move_to(goal=top, x=False, speed=0 if ext_id == "1" else 300, onComplete=_release())
    barrier.on_load(do.prop(ext_id=ext_id)).on("onPlayerTrigger", lift)
    _offer(level, piece, x, focus)
    return piece
