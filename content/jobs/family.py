"""The set pieces' pictures, the ropes, and the digits of a mission's count-down."""
from kit import WHITE, Picture
from kit.lettering import lettering, lettering_width

from . import art

DIGIT_HEIGHT = 160
DIGIT_MARGIN = 6


def _digit(text):
    """White, for the app to tint. The app moves a 1 to the left, so that one is drawn as far to the right."""
    shift = 18 if text == "1" else 0
    width = round(lettering_width(text, DIGIT_HEIGHT)) + 2 * (DIGIT_MARGIN + shift)
    height = DIGIT_HEIGHT + 2 * DIGIT_MARGIN
    return Picture(width, height, lettering(text, WHITE, DIGIT_HEIGHT, plain=True), -width / 2 - shift, -height / 2)


def bake(out):
    art.SHELF.bake(out)
    for name, picture in art.ROPES.items():
        out.picture(f"assets/images/ropes/{name}.png", picture)
    for name, picture in art.COUPLINGS.items():
        out.picture(f"assets/game_road/chains/{name}.png", picture)
    out.sheet("assets/images/sprite/numbers1", {f"clock_{digit}": _digit(digit) for digit in "123"})
