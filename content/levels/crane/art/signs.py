"""What tells the child what to do, and holds the vehicle back until that is done."""
from interface.game.controls import pictures
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, RED, SILVER, STEEL, WHITE, YELLOW, around, at, ball, block,
                 box_outline, circle_outline, hazard_stripes, light, line, polygon, rect, solid, tube)
from kit.signs import sign

from . import centred, standing

BOOM_LENGTH, BOOM_HEIGHT, LAMP_HEIGHT = 400, 130, 236
LESSON_STILTS = 300


def hook(scale=1):
    """Hanging from the origin, 230 long."""
    pulley = solid(polygon([(-54, 10), (54, 10), (44, 116), (-44, 116)], 26), YELLOW,
                   inside=hazard_stripes(-60, 6, 120, 114, 52))
    return at(0, 0, tube("M0 110V136C-52 146 -50 216 2 216C30 216 44 198 44 176", SILVER, 22, 5) + pulley
              + ball(0, 62, 22, STEEL, 5), scale)


def _striped(x, y, width, height):
    return solid(box_outline(x, y, width, height, height / 2), WHITE, foot=0,
                 inside=hazard_stripes(x, y, width, height, 90, (WHITE, RED)))


def _lesson():
    """Three panels: lower the hook, take hold, lift."""
    def panel(x, hook_y, crate_y, badge):
        crate = tube(circle_outline(0, crate_y - 8, 11), RED, 6, 2) + block(-50, crate_y, 100, 56, BLUE, 8, 4)
        return at(x, -520, rect(-115, 0, 230, 270, light(BLUE, .8), 22) + rect(-100, 246, 200, 10, SILVER, 5) + crate
                  + line(f"M0 4V{hook_y + 6}", INK, 5) + at(0, hook_y, hook(.36)) + at(72, 56, badge))

    def button(symbol):
        return ball(0, 0, 36, YELLOW, 4) + at(0, 0, sign(symbol, INK), .42)

    click = at(-72, 122, around(8, line("M0 -52V-68", ORANGE, 7))) + pictures()["switch-off"].fitted(0, 0, 84, 84)
    legs = "".join(block(x - 14, -250, 28, 270 + LESSON_STILTS, BROWN, 8) for x in (-280, 280))
    return (legs + block(-390, -545, 780, 320, BROWN, 30) + rect(-376, -532, 752, 294, CREAM, 22)
            + panel(-248, 40, 190, button("down")) + panel(0, 108, 190, click) + panel(248, 30, 112, button("up")))


LESSON = standing("lesson", 800, 556 + LESSON_STILTS, at(0, -LESSON_STILTS, _lesson()))
BOOM = centred("boom", BOOM_LENGTH + 12, 50, _striped(-BOOM_LENGTH / 2, -18, BOOM_LENGTH, 36))
GATE_POST = standing("gate-post", 130, 300, block(-12, -220, 24, 80, STEEL, 6) + block(-44, -170, 88, 180, YELLOW)
                     + ball(0, -BOOM_HEIGHT, 20, STEEL, 4) + ball(0, -LAMP_HEIGHT, 54, STEEL))
STOP_LAMP = centred("stop-lamp", 90, 90, ball(0, 0, 40, RED, 4) + rect(-24, -7, 48, 14, WHITE, 7))
GO_LAMP = centred("go-lamp", 90, 90, ball(0, 0, 40, GREEN, 4) + at(0, 0, sign("right"), .45))
