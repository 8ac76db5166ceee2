"""The driving controls. Green drives and orange works the machine; each motor's knob has a colour of its own."""
from kit import (BLUE, CREAM, GREEN, INK, RED, WHITE, YELLOW, Picture, at, dark, disc, light, line, mirrored, path,
                 polygon, rect, solid, stroke)
from kit.buttons import GO, WORK, button, button_face
from kit.signs import sign

PEDAL_SIZE = 222
PRESSED_RISE = 15  # the pad shows a pressed picture 20 lower
LIT = "#8cf04a"
TRACK = (150, 420)
KNOB_SIZE = 176
SWITCH_SIZE = 260


def embossed(draw, color):
    """A white sign with a shadow in the button's colour. `draw` takes the colour to draw in."""
    return at(0, 5, draw(dark(color, .28))) + draw(WHITE)


def pedal(facing, pressed=False):
    arrow = embossed(lambda paint: at(0, 0, sign("play", paint), (facing * 1.1, 1.1)), GO)
    face = button_face(LIT if pressed else GO, arrow, pressed)
    return Picture.centred(PEDAL_SIZE, PEDAL_SIZE + 2 * PRESSED_RISE,
                           at(0, -PRESSED_RISE if pressed else 0, face, PEDAL_SIZE / 200))


def track(arrows=True):
    width, height = TRACK
    well = rect(3 - width / 2, 3 - height / 2, width - 6, height - 6, INK, width, fill_opacity=.42, stroke_opacity=.75,
                **stroke(CREAM, 6))
    arrow = path(polygon([(0, -184), (36, -128), (-36, -128)], 9), WHITE)
    marks = rect(-9, -110, 18, 220, INK, 9, opacity=.35) + arrow + at(0, 0, arrow, angle=180)
    return Picture.centred(width, height, well + (marks if arrows else ""))


def knob(color):
    grip = disc(0, 0, 50, dark(color, .2)) + disc(0, 5, 44, light(color, .28))
    return button(color, grip, KNOB_SIZE)


def jaws(closed):
    """A grab: open and empty, or closed round its load."""
    def draw(paint):
        jaw = at(0, -34, line("M0 0C44 4 52 56 24 82", paint, 17), angle=0 if closed else -26)
        load = rect(-18, -4, 36, 36, paint, 7) if closed else ""
        return line("M0 -62V-34", paint, 17) + jaw + mirrored(jaw) + load
    return draw


def pictures():
    """By file name."""
    knobs = {"dot": WORK, "dot-red": RED, "dot-blue": BLUE, "dot-yellow": YELLOW, "dot-green": GREEN}
    return {
        "go-off": pedal(1), "go-on": pedal(1, True), "back-off": pedal(-1), "back-on": pedal(-1, True),
        "go": pedal(1), "back": pedal(-1),
        "pad1": track(), **{name: knob(color) for name, color in knobs.items()},
        "pad2": track(arrows=False), "pad2_up": button(WORK, "up", KNOB_SIZE),
        "pad2_down": button(WORK, "down", KNOB_SIZE),
        "switch-off7": button(WORK, "bolt", SWITCH_SIZE), "switch-off-2": button(WORK, "bolt", SWITCH_SIZE),
        "switch-on7": button(YELLOW, "bolt", SWITCH_SIZE, pressed=True),
        "switch-off": button(WORK, embossed(jaws(False), WORK), SWITCH_SIZE),
        "switch-on": button(GREEN, embossed(jaws(True), GREEN), SWITCH_SIZE, pressed=True),
    }


def marker():
    """The pin that bobs above whatever can be driven: a steering wheel in a green drop."""
    def wheel(paint):
        return line("M-46 0A46 46 0 1 1 46 0A46 46 0 1 1 -46 0M-44 -6H44M0 0V44", paint, 15) + disc(0, 0, 19, paint)

    drop = "M0 152Q-22 152 -78 66A102 102 0 1 1 78 66Q22 152 0 152Z"
    body = at(0, 8, path(drop, INK, opacity=.24)) + path(drop, CREAM) + at(0, 0, solid(drop, GO, edge=0), .86)
    return Picture(220, 280, body + embossed(wheel, GO), -110, -110)
