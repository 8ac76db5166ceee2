"""The colour panel, the sliders and the editor's own buttons."""
from kit import (CREAM, INK, ORANGE, WHITE, YELLOW, Picture, at, ball, block, box_outline, clipped, dark, disc, edge_of,
                 line, path, polygon, stroke)
from kit.buttons import GO, WORK, button, button_face
from kit.signs import sign

DRAW = "assets/images/scene/draw"
PANEL_WIDTH, CARD_PITCH = 150, 138
TRACK = (520, 120)
KNOB = 136


def panel(height):
    """A cream board that comes in from the right."""
    outline = box_outline(10, 6, PANEL_WIDTH + 60, height + 60, 40)
    board = at(-6, 0, path(outline, INK, opacity=.14)) + path(outline, CREAM, **stroke(dark(CREAM, .25), 5))
    return Picture(PANEL_WIDTH, height, board)


def paint_tile():
    """In greys, which the app multiplies by the colour."""
    outline = box_outline(-54, -60, 108, 120, 34)
    face = path(outline, "#c8c8c8") + clipped(outline, at(0, -14, path(outline, "#f4f4f4")))
    return Picture.centred(PANEL_WIDTH - 24, CARD_PITCH, at(-4, 0, face + line("M-34 -18Q-34 -40 -12 -40", WHITE, 11)
                                                            + line(outline, "#999999", 6)))


def tick(color):
    rim = INK if color == WHITE else WHITE
    mark = "M-21 -2L-8 12L17 -17"
    return Picture.centred(70, 60, line(mark, rim, 19, opacity=.3) + line(mark, color, 12))


def scale_track():
    """A groove that widens from small to large."""
    half = TRACK[0] / 2 - 8
    wedge = polygon([(-half, -17, 17), (half, -46, 30), (half, 46, 30), (-half, 17, 17)])
    dots = "".join(disc(-190 + i * 95, 0, 6 + i * 3.4, ORANGE) for i in range(5))
    return Picture.centred(*TRACK, at(0, 6, path(wedge, INK, opacity=.24))
                           + path(wedge, CREAM, **stroke(edge_of(YELLOW), 5)) + dots)


def scale_knob():
    arrow = at(30, 0, sign("right"), .55)
    return Picture.centred(KNOB, KNOB, at(0, 0, button_face(WORK, arrow + at(0, 0, arrow, angle=180)), KNOB / 200))


def level_bubble():
    """Holds the size of a wheel, above the knob."""
    tail = polygon([(-20, 40), (20, 40), (0, 74)], 6)
    bubble = box_outline(-64, -48, 128, 96, 42) + tail
    return Picture.centred(144, 160, line(bubble, CREAM, 12) + path(bubble, INK))


def plain_sliders(out):
    for ending, (width, height) in (("", (44, 520)), ("_h", (520, 44))):
        track = block(3, 3, width - 6, height - 6, CREAM, 19)
        out.picture(f"{DRAW}/brsBase{ending}.png", Picture(width, height, track))
        out.picture(f"{DRAW}/brs{ending}.png", Picture.centred(100, 100, ball(0, 0, 46, ORANGE)))


def write(out):
    out.picture(f"{DRAW}/layout/color-di2.png", panel(12 * CARD_PITCH + 40))
    out.picture(f"{DRAW}/layout/color-white.png", paint_tile())
    out.picture(f"{DRAW}/layout/icon-gou2-1.png", tick(WHITE))
    out.picture(f"{DRAW}/layout/icon-gou2-2.png", tick(INK))

    out.picture(f"{DRAW}/layout/color-di.png", panel(900))
    out.picture(f"{DRAW}/layout/dian-1.png", Picture.centred(110, 110, ball(0, 0, 50, dark(CREAM, .1))))
    out.picture(f"{DRAW}/layout/dian-2.png", Picture.centred(110, 110, ball(0, 0, 50, ORANGE)))
    plain_sliders(out)

    out.picture(f"{DRAW}/scaleButtonBase.png", scale_track())
    out.picture(f"{DRAW}/scaleButton.png", scale_knob())
    out.picture(f"{DRAW}/scaleLabel.png", level_bubble())
    out.picture(f"{DRAW}/flipx.png", button(WORK, "flip", 180))
    out.picture(f"{DRAW}/layout/ui3-sure-1.png", button(GO, "check", 260))
    out.picture(f"{DRAW}/continue.png", button("#9a9a9a", "upload", 220))
