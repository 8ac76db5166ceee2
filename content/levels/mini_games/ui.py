"""The controllers' interface levels, "assets/levels/export/ui/<name>.json". Each is a small scene without bodies,
whose objects say by their `ext_id` which marked objects of a piece they drive. A single control is always "1"."""
from scenes import Scene, do

from . import art

TOUCH_SOUND = "car_click"


class Interface(Scene):
    """A controller's layout, centred by the app on the controller's origin."""

    def __init__(self, name):
        super().__init__(f"ui/{name}")

    def bake(self, out, sheet=True):
        for thing in self.walk():
            if getattr(thing, "body", None):
                raise ValueError(f"{self.id}: {thing.name} has a body, and a controller has no physics")
        super().bake(out, sheet)


def _button(ui, picture, x, ext_id):
    return ui.sprite(picture, x, 0, name=f"{ext_id}_button").on_load(do.prop(ext_id=ext_id)).on(
        "onButtonPress", do.audio(name=TOUCH_SOUND))


def _crank(ui, x, ext_id, suffix=""):
    base = ui.sprite(art.CRANK_BASE_ART, x, 0, name=f"crank_base{suffix}")
    arm = ui.sprite(art.CRANK_ARM, x, -art.CRANK_REACH / 2, name=f"crank_arm{suffix}")
    ui.sprite(art.CRANK_KNOB_ART, x, -art.CRANK_REACH, name=f"crank_knob{suffix}").on_load(do.prop(
        ext_id=ext_id, joystick_base=base, joystick_body=arm, joystick_angle=0, joystick_radius=art.CRANK_REACH))


def _slider(ui, steps):
    track = ui.sprite(art.TRACK, 0, 0, name="slider_track")
    return ui.sprite(art.SLIDER, -art.TRACK_LENGTH / 2 + 70, 0, name="slider_knob").on_load(
        do.prop(ext_id="1", slider_region=track, slider_level=steps))


def joystick():
    ui = Interface("joystick")
    _crank(ui, 0, "1")
    return ui


def crank_lift():
    """A crank that winds up the lift that it is named after."""
    ui = Interface("crank_lift")
    _crank(ui, 0, "elevator")
    return ui


def joystick_three():
    ui = Interface("joystick_three")
    for index, x in enumerate((-420, 0, 420), 1):
        _crank(ui, x, str(index), f"_{index}")
    return ui


def slider_stick():
    ui = Interface("slider_stick")
    _slider(ui, 4)
    return ui


def steering_wheel():
    ui = Interface("steering_wheel")
    ui.sprite(art.WHEEL, 0, 0, name="helm").on_load(do.prop(ext_id="1"))
    return ui


def console():
    """A slider that sets a speed, and a button beside it."""
    ui = Interface("console")
    _slider(ui, 4)
    _button(ui, art.GO_BUTTON, art.TRACK_LENGTH / 2 + 200, "go")
    return ui


def buttons():
    """Up and down."""
    ui = Interface("buttons")
    _button(ui, art.DOWN, -140, "down")
    _button(ui, art.UP, 140, "up")
    return ui


def up():
    """One button, for what only goes up."""
    ui = Interface("up")
    _button(ui, art.UP, 0, "up")
    return ui


def magnet():
    """Down and up, and the magnet's grip and release."""
    ui = Interface("magnet")
    for picture, x, ext_id in ((art.GRAB, -380, "grab"), (art.DROP, -130, "drop"), (art.DOWN, 130, "lower"),
                               (art.UP, 380, "raise")):
        _button(ui, picture, x, ext_id)
    return ui


def ok():
    ui = Interface("ok")
    _button(ui, art.OK, 0, "ok")
    return ui


def selector():
    """Two frames, each showing a choice."""
    ui = Interface("selector")
    for index, x in enumerate((-160, 160), 1):
        ui.sprite(art.FRAME, x, 0, name=f"frame_{index}").on_load(do.prop(ext_id=f"choice_{index}"))
    return ui


INTERFACES = [joystick, crank_lift, joystick_three, slider_stick, steering_wheel, console, buttons, up, magnet, ok,
              selector]
