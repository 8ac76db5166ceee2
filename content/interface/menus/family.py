"""The cards and buttons of the course selection and the gallery."""
from kit import (BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE, YELLOW, Picture, at, block, bolt, box_outline,
                 clipped, dark, disc, gradient, hazard_stripes, light, line, path, polygon, rect, solid, stroke)
from kit.buttons import DELETE, GO, WORK, button
from kit.layouts import folder, placeholder, write_layout
from kit.signs import sign
from props.festive import sunburst

SCENE = "assets/images/scene"
CORNER, CHOICE = 240, 300  # sizes of buttons
COURSE_CARD = (900, 650)
GALLERY_CARD = (420, 680)  # stretched sideways between ends of 150
CHOICE_FRAME = (940, 500)
STUD_HEIGHT = 34
TAB = (260, 220)
TAB_SIGNS = ("truck", "flag", "star", "wrench", "brick")  # one for each group of courses


def course_card():
    """A big brick in white with a blue rim, for the app to tint."""
    width, height = COURSE_CARD
    rim = stroke(dark(BLUE, .15), 12)
    studs = "".join(rect(width * (i + .5) / 4 - 62, 6, 124, 70, WHITE, 22, **rim) for i in range(4))
    outline = box_outline(6, STUD_HEIGHT + 6, width - 12, height - STUD_HEIGHT - 12, 56)
    face = path(outline, light(BLUE, .6)) + clipped(outline, at(0, -30, path(outline, WHITE)))
    return Picture(width, height, studs + face + path(outline, "none", **rim))


def course_face():
    """Covers the card of a cell that has something to build, so that no scenery shows through the model."""
    width, height = COURSE_CARD
    studs = "".join(block(width * (i + .5) / 4 - 62, 6, 124, 70, BLUE, 22, 10) for i in range(4))
    outline = box_outline(6, STUD_HEIGHT + 6, width - 12, height - STUD_HEIGHT - 12, 56)
    pane = box_outline(34, STUD_HEIGHT + 34, width - 68, height - STUD_HEIGHT - 82, 34)
    rays = at(width / 2, (height + STUD_HEIGHT) / 2, sunburst(light(YELLOW, .82)))
    return Picture(width, height, studs + solid(outline, BLUE, edge=10) + path(pane, CREAM) + clipped(pane, rays)
                   + line(pane, dark(BLUE, .3), 6))


def gallery_card():
    """White, for the app to tint. It shows as a shadow round the face."""
    width, height = GALLERY_CARD
    return Picture(width, height, rect(0, 16, width, height - 16, WHITE, 88, opacity=.7))


def gallery_face():
    """A framed sheet, which lies between the card and the child's vehicle."""
    width, height = GALLERY_CARD
    pane = box_outline(38, 34, width - 76, height - 96, 54)
    bolts = "".join(bolt(x, y, 11) for x in (82, width - 82) for y in (78, height - 106))
    return Picture(width, height, solid(box_outline(8, 6, width - 16, height - 26, 80), YELLOW, edge=10)
                   + gradient(pane, WHITE, CREAM, light(YELLOW, .75)) + line(pane, dark(YELLOW, .3), 6) + bolts)


def toy_brick(columns, colour):
    """Round the origin."""
    width = 76 * columns
    studs = "".join(block(76 * i + 17 - width / 2, -52, 42, 30, colour, 7, 5) for i in range(columns))
    return studs + block(-width / 2, -34, width, 68, colour, 12, 5)


def free_build():
    """A plus among loose bricks."""
    arm, reach = 46, 140
    corners = [(-arm, -reach), (arm, -reach), (arm, -arm), (reach, -arm), (reach, arm), (arm, arm), (arm, reach),
               (-arm, reach), (-arm, arm), (-reach, arm), (-reach, -arm), (-arm, -arm)]
    plus = polygon(corners, 26)
    loose = "".join(at(x, y, toy_brick(columns, colour), .78, angle) for x, y, columns, colour, angle in (
        (-186, -96, 2, RED, -18), (190, -104, 1, YELLOW, 16), (-176, 126, 1, BLUE, 14), (180, 122, 2, ORANGE, -12)))
    return Picture.centred(520, 340, loose + line(plus, CREAM, 36) + solid(plus, GREEN, "M-22 -114V-70", 14, 7))


def choice_frame():
    width, height = CHOICE_FRAME
    outline = box_outline(8, 8, width - 16, height - 30, 60)
    board = solid(outline, YELLOW, edge=8, foot=0, inside=hazard_stripes(0, 0, width, height, 96))
    bolts = "".join(bolt(x, y, 10) for x in (74, width - 74) for y in (74, height - 88))
    return Picture(width, height, at(0, 13, path(outline, INK, opacity=.25)) + board
                   + solid(box_outline(43, 43, width - 86, height - 100, 34), CREAM, edge=6) + bolts)


def film():
    """A strip of film with a play sign in it."""
    holes = "".join(box_outline(x, y, 12, 14, 3) for x in (-52, 40) for y in (-37, -17, 3, 23))
    return path(box_outline(-60, -47, 120, 94, 14) + holes + polygon([(-16, -27), (27, 0), (-16, 27)], 6), WHITE,
                fill_rule="evenodd")


def switched_on(colour, symbol):
    """A mode's button while that mode is on: the colours change places."""
    return button(colour, disc(0, 5, 82, CREAM) + at(0, 4, sign(symbol, colour), .95), CORNER)


def bake_tabs(out):
    """The strip for choosing a group of courses."""
    tabs = f"{SCENE}/select/tabs"
    width, height = TAB
    places = [placeholder(f"car{number}", width / 2, number * (height + 20), *TAB, button=1)
              for number in range(1, len(TAB_SIGNS) + 1)]
    write_layout(out, tabs, [folder("group", places)])
    for number, colour in enumerate((CREAM, BLUE), 1):
        out.picture(f"{tabs}/images/paper-{number}.png", Picture(*TAB, block(4, 4, width - 8, height - 8, colour, 44)))
    for number, name in enumerate(TAB_SIGNS, 1):
        out.picture(f"{tabs}/images/icon-{number}.png", Picture.centred(160, 160, at(0, 0, sign(name), 1.2)))


def bake(out):
    bake_tabs(out)
    pictures = {
        "select/gallery_base": course_card(),
        "select/face": course_face(),
        "select/add": button(GO, "plus", CORNER),
        "select/ui6-jiahao": free_build(),
        "gallery/gallery_base": gallery_card(),
        "gallery/face": gallery_face(),
        "gallery/ui2-delete-1": button(DELETE, "trash", CORNER),
        "gallery/ui2-delete-2": switched_on(DELETE, "trash"),
        "gallery/ui2-camera-1": button(PURPLE, "camera", CORNER),
        "gallery/ui2-camera-2": switched_on(PURPLE, "camera"),
        "common/movie": button(PURPLE, film(), 360),  # shown at half size
        "common/ui2-kuang2": choice_frame(),
        "common/ui2-star": button(GO, "play", CHOICE),
        "common/ui2-star-desktop": button(GO, "play", CHOICE),
        "common/ui2-editor-desktop": button(WORK, "wrench", CHOICE),
    }
    for name, picture in pictures.items():
        out.picture(f"{SCENE}/{name}.png", picture)
