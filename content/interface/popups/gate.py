"""The parental gate: a big toy calculator. The app places the signs, digits and keys on it."""
from kit import (BLUE, CREAM, INK, SAND, YELLOW, Picture, at, block, bolt, box_outline, dark, edge_of, light, line,
                 path, rect, solid, stroke)

WIDTH, HEIGHT = 1000, 1300
QUESTION_Y = 236  # from the top
ANSWER_X = 777  # from the left
LEFT = 26  # the keypad lies right of the middle, and the body is drawn round it
DIGIT_INK = "#78563a"
KEY_SIZE = (256, 226)


def base():
    body = box_outline(LEFT, 6, WIDTH - 6 - LEFT, HEIGHT - 30, 96)
    screen = box_outline(90, QUESTION_Y - 118, WIDTH - 160, 236, 48)
    answer = rect(ANSWER_X - 90, QUESTION_Y - 86, 180, 166, light(SAND, .5), 32, **stroke(SAND, 6))
    tray = rect(62, 408, WIDTH - 104, 826, dark(YELLOW, .1), 60)
    screws = "".join(bolt(x, y, 15) for x, y in ((84, 74), (68, 380), (WIDTH - 48, 380)))
    return Picture(WIDTH, HEIGHT, at(0, 18, path(body, INK, opacity=.24))
                   + solid(body, YELLOW, "M150 48H540", foot=26, edge=10, shine_width=18)
                   + path(screen, CREAM, **stroke(edge_of(YELLOW), 10)) + answer + tray + screws)


def key():
    width, height = KEY_SIZE
    return Picture(width, height, rect(4, 16, width - 8, height - 18, INK, 56, opacity=.24)
                   + block(5, 5, width - 10, height - 18, dark(BLUE, .08), radius=54, edge=8))


def operator(outline):
    return Picture.centred(90, 90, line(outline, DIGIT_INK, 15))


def times():
    return operator("M-24 -24L24 24M24 -24L-24 24")


def equals():
    return operator("M-30 -16H20M-30 16H20")
