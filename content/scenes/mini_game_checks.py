"""What the app's mini-games need of the pieces that name them, checked before a child meets a piece that cannot
work."""
import re

from .actions import statements

MINI_GAMES = {"default", "base", "control", "control_cable_car", "control_elevator", "control_joystick",
              "control_joystick_elevator", "control_stone", "boat_transport_car", "car_transport_box",
              "car_transport_car", "car_transport_car2", "cannon", "transport_objects", "toy_brick", "match_road",
              "match", "train_match", "stone_match"}
"""The names of the app's table of mini-games."""
TOOLS = {"controller_base", "controller_console", "controller_joystick", "controller_joystick_three",
         "controller_slider_stick", "controller_steer", "ok_button", "selector"}
# Which options name a game's controller and its interface level, and their defaults.
_CONTROLLER_OPTIONS = {
    "boat_transport_car": ("ext_typename", "controller_steer", "ext_ui", "steering_wheel"),
    "car_transport_car": ("ext_typename", "controller_slider_stick", "ext_ui", "slider_stick"),
    "car_transport_car2": ("ext_typename", "controller_slider_stick", "ext_ui", "slider_stick"),
    "car_transport_box": ("ui_type", "controller_base", "ui", "slider_stick"),
}
_CONTROLLED = {"control", "control_cable_car", "control_elevator", "control_joystick", "control_joystick_elevator",
               "control_stone"}
_JOYSTICKS = {"controller_joystick", "controller_joystick_three"}
# The joints that the lorry games drive by themselves.
_OWN_PATTERNS = {"car_transport_car": ["stick_joint", "wheel_joint"], "car_transport_car2": ["stick_joint"],
                 "train_match": ["wheel_joint"]}


def _lists(things):
    for thing in things:
        for text in thing.custom_info().values():
            yield from statements(text)


def _matches(pattern, name):
    return re.search(pattern.replace("%", "\\"), name) is not None


def _has_motor(joint):
    strength = joint.values.get("maxMotorTorque", joint.values.get("maxMotorForce", 0))
    return joint.values.get("isMotorEnabled") is True and strength > 0


def check_piece(scene, piece, members, joints, out):
    """Yields the problems of one piece whose content is built by `level_insert_game`."""
    own = list(_lists(members))
    props = [properties for action, properties in own if action == "set_level_props"]
    if props:
        options = props[-1]
        script = options.get("script", "base")
        if script not in MINI_GAMES:
            yield f"piece {piece.name}: there is no mini-game {script}"
        tool_key, tool, ui_key, ui = _CONTROLLER_OPTIONS.get(script, ("ui_type", "controller_base", "ui", ""))
        if script in _CONTROLLED or script in _CONTROLLER_OPTIONS:
            tool, ui = options.get(tool_key, tool), options.get(ui_key, ui)
            if tool not in TOOLS:
                yield f"piece {piece.name}: there is no controller {tool}"
            ui = ui or ("joystick" if tool in _JOYSTICKS else "")
            if not ui:
                yield f"piece {piece.name}: its controller has no interface level"
            else:
                out.refer(f"assets/levels/export/ui/{ui}.json", f"{scene.id}: piece {piece.name}")
        patterns = [properties["pattern"] for action, properties in own
                    if action == "lh_joint_ctrl" and "pattern" in properties] + _OWN_PATTERNS.get(script, [])
        for joint in joints:
            if any(_matches(pattern, joint.name) for pattern in patterns) and not _has_motor(joint):
                yield f"piece {piece.name}: joint {joint.name} is driven by the mini-game, but has no motor"

    outside = [statement for statement in _lists(scene.walk()) if statement[1].get("context") == piece.name]
    starts = {action for action, properties in own + outside
              if action == "mini_game_play" or action == "game_camera_transform" and properties.get("resume") != "true"}
    if starts == {"mini_game_play", "game_camera_transform"}:
        yield f"piece {piece.name} is started both by game_camera_transform and by mini_game_play"
