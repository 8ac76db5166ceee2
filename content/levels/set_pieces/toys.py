"""Things set into the road that answer the vehicle. None has a body, so none can stop it."""
from kit import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, light
from props import gadgets
from scenes import do

from .effects import burst

RAINBOW = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK)
KEY_TRAVEL = 26
BOOST = 1800


def button(level, x, *actions):
    """A big red button, which the vehicle presses down for good."""
    dome = level.behind.sprite(gadgets.BUTTON, *level.above(x, 56), tint=RED)
    level.road.sprite(gadgets.BUTTON_RIM, *level.above(x, -14))
    pressed = do.prop(target=dome, y=dome.y + 66, color=GREEN)
    return level.zone(x, 200).on_vehicle(do.audio(name="car_right1"), pressed, actions)


def trampoline(level, x, force=-225):
    """Throws the vehicle up each time that it comes along, and turns it upright in the air, so that one that stops on
    the mat bounces on the spot and lands on its wheels."""
    mat = level.road.sprite(gadgets.TRAMPOLINE, *level.above(x))
    twang = [do.prop(target=mat, y=mat.y + shift, delay=step * 70) for step, shift in enumerate((-34, 14, -16, 6, 0))]
    level.zone(x + 190, 40, 120).on_vehicle(do.audio(name="car_boing"), do.bounce(force=force, upright=True), twang, always=True)


def boost(level, x, until):
    """Arrows in the road, after which the vehicle is faster as far as `until`."""
    level.stand(gadgets.BOOSTER, x, lift=-gadgets.BOOSTER.height, layer=level.road)
    level.zone(x).on_vehicle(do.audio(name="car_whoosh"), do.speed(delta=BOOST), side="left", always=True)
    for end in (x - 1500, until):
        level.zone(end).on_vehicle(do.speed(delta=0), always=True)


def piano(level, left, tune):
    """A key for each note of `tune`, numbered 1 to 8 up the scale."""
    for index, note in enumerate(tune):
        x, colour = left + (index + .5) * gadgets.KEY_WIDTH, RAINBOW[note - 1]
        key = level.road.sprite(gadgets.KEY, *level.above(x, 8 - gadgets.KEY_HEIGHT / 2), tint=light(colour, .7))
        zone = level.zone(x, gadgets.KEY_WIDTH / 2, 200)
        zone.on("onRepeatableCollided", do.audio(name=f"car_note{note}"),
                do.prop(target=key, color=colour, yScale=1 - KEY_TRAVEL / gadgets.KEY_HEIGHT))
        zone.on("onReCarEnd", do.prop(target=key, color=light(colour, .7), yScale=1))
        level.zone(x, gadgets.KEY_WIDTH / 2, 200).on_vehicle(
            burst(level, gadgets.NOTE, *level.above(x, 200), count=1, reach=700, fall=0, seconds=1.2, tints=[colour]))
