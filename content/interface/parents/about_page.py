"""The layout of the parents' page. The app enlarges it to the screen, so its pictures are drawn that much finer."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, RED, SAND, TEAL, WHITE, YELLOW, Picture, at, block, bolt, box_outline,
                 dark, disc, edge_of, ellipse, faces, light, line, path, rect, solid, star_outline)
from kit.buttons import NAVIGATE, button, button_face
from kit.layouts import box, folder, layer, placeholder, write_layout
from kit.signs import sign

from .words import words

DOCUMENT = (2048, 1536)
MIDDLE = DOCUMENT[0] / 2
FINENESS = 4 / 3
BAR_HEIGHT = 190
BEYOND = 1600  # how far the bar and the lawn reach past the document, for screens of other shapes
CARD = (1400, 1040)
CARD_Y = 770
LAWN_Y = 1250
POLICY_LABELS = {"privacy": ("User Agreement", "Privacy Policy"), "privacy_zh_cn": ("用户协议", "隐私政策")}


def fine(key, picture, x, y, **settings):
    return layer(key, picture.scaled(FINENESS), x, y, size=(picture.width, picture.height), **settings)


def card():
    """A notice board on two posts."""
    width, height = CARD
    posts = "".join(block(x - 34, height - 60, 68, 150, SAND, 12) for x in (190, width - 190))
    board = solid(box_outline(6, 6, width - 12, height - 12, 56), YELLOW, edge=7, foot=12)
    paper = solid(box_outline(34, 32, width - 68, height - 74, 36), CREAM, edge=5, foot=0)
    bolts = "".join(bolt(x, y, 11) for x in (74, width - 74) for y in (72, height - 82))
    return Picture(width, height + 100, posts + board + paper + bolts)


def friend(head, shirt):
    """Someone who looks out from behind a stack of bricks."""
    def brick(x, y, color):
        studs = "".join(block(x + 18 + 60 * i, y - 16, 36, 24, color, 6, 5) for i in range(3))
        return studs + block(x, y, 192, 76, color)

    return Picture.centred(300, 480, ellipse(0, 222, 136, 16, INK, opacity=.16)
                           + at(0, -82, faces.bust(head, shirt), 1.5) + brick(-84, 146, BLUE) + brick(-104, 72, RED))


def rate_button():
    stars = "".join(solid(star_outline(96 * i, -4, 46, .52, rounding=7), YELLOW, foot=6, edge=5) for i in range(-2, 3))
    rim = rect(-310, -74, 620, 156, INK, 78, opacity=.2) + rect(-310, -82, 620, 156, WHITE, 78)
    return Picture.centred(630, 170, rim + solid(box_outline(-298, -70, 596, 132, 66), GREEN, foot=12, edge=0) + stars)


def tab(key, symbol, x):
    idle = Picture.centred(240, BAR_HEIGHT, at(0, 2, button_face(TEAL, symbol), .78))
    tongue = "M-120 96Q-96 96 -96 66V-30Q-96 -72 -54 -72H54Q96 -72 96 -30V66Q96 96 120 96Z"
    selected = Picture.centred(240, BAR_HEIGHT, path(tongue, CREAM) + at(0, 8, sign(symbol, dark(TEAL, .1)), .95))
    return folder(f"btn-{key}", [fine(f"{key}0", idle, x, BAR_HEIGHT / 2, button=1),
                                 fine(f"{key}1", selected, x, BAR_HEIGHT / 2)])


def policy_buttons(key):
    def pill(text):
        return Picture.centred(460, 110, solid(box_outline(-224, -50, 448, 100, 50), WHITE, foot=8, edge=4)
                               + at(0, -4, words(text, 46, dark(BLUE, .25))))

    return folder(key, [fine(name, pill(text), MIDDLE + side * 245, 1452, file=f"{key}_{name}", button=1)
                        for name, text, side in zip(("agreement", "privacy"), POLICY_LABELS[key], (-1, 1))], hide=1)


def cloud():
    puffs = "".join(disc(x, y, radius, WHITE) for x, y, radius in ((-70, 14, 46), (0, -8, 66), (72, 18, 42)))
    return Picture.centred(240, 160, puffs + rect(-70, 20, 142, 40, WHITE))


def bake(out):
    wide = DOCUMENT[0] + 2 * BEYOND
    rule = Picture.centred(1100, 12, line("M-540 0H540", edge_of(CREAM), 6, stroke_dasharray="2 20", opacity=.5))
    write_layout(out, "assets/psd/pay", [
        *(fine(f"cloud{i}", cloud(), x, y, file="cloud")
          for i, (x, y) in enumerate(((170, 420), (1890, 560), (-330, 640), (2380, 380)))),
        box("lawn", light(GREEN, .45), MIDDLE, LAWN_Y + BEYOND / 2, wide, BEYOND),
        fine("builder", friend(faces.person(hat=faces.hard_hat()), ORANGE), 166, 1130),
        fine("bear", friend(faces.bear(), TEAL), DOCUMENT[0] - 166, 1130),
        folder("text1", [
            fine("card", card(), MIDDLE, CARD_Y + 50),
            placeholder("region_title", MIDDLE, 366, 1000, 110),
            placeholder("region", MIDDLE, 706, 1200, 620, prop=INK.lstrip("#")),
        ]),
        fine("line", rule, MIDDLE, 1020),
        folder("byns0", [fine("rate", rate_button(), MIDDLE, 1136, button=1)]),
        box("top-bg", dark(BLUE, .15), MIDDLE, BAR_HEIGHT - BEYOND / 2, wide, BEYOND),
        box("top-edge", CREAM, MIDDLE, BAR_HEIGHT + 6, wide, 14),
        folder("btns1", [tab("pay", "info", MIDDLE), tab("site", "globe", MIDDLE + 250)]),
        fine("back", button(NAVIGATE, "home", 170), 130, BAR_HEIGHT / 2 + 2, button=1),
        *map(policy_buttons, POLICY_LABELS),
    ], DOCUMENT)
