"""The buttons that several screens share. To add one, add a row to BUTTONS."""
from kit import CREAM, INK, ORANGE, PURPLE, Picture, at, box_outline, dark, disc, edge_of, light, line, path, stroke
from kit.buttons import DELETE, GO, NAVIGATE, WORK, button, button_face
from kit.signs import sign

SCENE = "assets/images/scene"
CORNER, POPUP, CLOSE = 240, 300, 200  # sizes

# path: (colour, sign, size)
BUTTONS = {
    f"{SCENE}/common/ui2-back-1.png": (NAVIGATE, "home", CORNER),
    f"{SCENE}/common/back1.png": (NAVIGATE, "left", CORNER),
    f"{SCENE}/common/next.png": (GO, "right", CORNER),
    f"{SCENE}/common/share.png": (PURPLE, "upload", CORNER),
    f"{SCENE}/common/ui4-stop.png": (NAVIGATE, "pause", CORNER),
    f"{SCENE}/common/ui4-back.png": (NAVIGATE, "home", POPUP),
    f"{SCENE}/common/ui4-replay.png": (PURPLE, "replay", POPUP),
    f"{SCENE}/common/ui4-continue.png": (GO, "play", POPUP),
    f"{SCENE}/common/ui2-editor.png": (WORK, "wrench", POPUP),
    f"{SCENE}/game/tips/arrival.png": (GO, "skip", CLOSE),
    f"{SCENE}/level_select/close.png": (DELETE, "close", CLOSE),
    f"{SCENE}/calculater/close.png": (DELETE, "close", CLOSE),
}

TAB_SIZE = (180, 260)  # its centre hangs 40 below the top edge of the screen, and hides 133 above it
DOT_SIZE = 76


def pull_tab(symbol):
    """A tab that hangs from the top of the screen, with the sign of what it brings down."""
    outline = box_outline(-72, -200, 144, 308, 72)
    rim = box_outline(-84, -200, 168, 320, 84)
    tab = (at(0, 8, path(rim, INK, opacity=.24)) + path(rim, CREAM) + path(outline, dark(NAVIGATE, .22))
           + at(0, -9, path(outline, NAVIGATE)) + line("M-59 -120V-8", light(NAVIGATE, .55), 7))
    signs = at(0, 16, sign(symbol, dark(NAVIGATE, .28)), .68) + at(0, 12, sign(symbol), .68)
    return Picture.centred(*TAB_SIZE, tab + signs + line("M-19 65L0 80L19 65", light(NAVIGATE, .7), 11))


def page_dot(color, radius):
    shine = disc(-radius * .3, -radius * .35, radius * .22, light(color, .6))
    return Picture.centred(DOT_SIZE, DOT_SIZE, disc(0, 0, radius, color, **stroke(edge_of(color), 5)) + shine)


def bake(out):
    for name, (color, symbol, size) in BUTTONS.items():
        out.picture(name, button(color, symbol, size))
    out.picture("extlib/vesu_services/common/close.png", button(DELETE, "close", CLOSE))
    # This one is hung partly off the screen, so it has a wide clear margin.
    out.picture(f"{SCENE}/common/ui7-icon-x.png", Picture.centred(380, 380, button_face(DELETE, "close")))
    out.picture(f"{SCENE}/common/ui1-shou.png", pull_tab("home"))
    out.picture(f"{SCENE}/common/ui1-shou1.png", pull_tab("menu"))
    out.picture(f"{SCENE}/game/ui1-shou1.png", pull_tab("pause"))
    out.picture(f"{SCENE}/select/ui6-heidian-1.png", page_dot(ORANGE, 28))
    out.picture(f"{SCENE}/select/ui6-heidian-2.png", page_dot(CREAM, 19))
