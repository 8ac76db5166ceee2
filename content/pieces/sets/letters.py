"""Letters and digits, to write a name on a vehicle."""
from string import ascii_uppercase, digits

from kit import BLUE, GREEN, ORANGE, PURPLE, RED, WHITE
from kit.lettering import lettering, lettering_width

from ..piece import sticker
from ..tabs import LETTER

HEIGHT = 104
MARGIN = 34  # for the white rim, which keeps a letter readable on a brick of its own colour
OWN_COLORS = (RED, ORANGE, GREEN, BLUE, PURPLE)


def letter(character, own_color=None):
    """Tinted, or in a colour of its own under the name that the oldest vehicles use."""
    kind = "number" if character in digits else "letter"
    name = f"pasters-{kind}-{'nil' if own_color else 'white'}-{character.lower()}"
    box = (round(lettering_width(character, HEIGHT)) + MARGIN, HEIGHT + MARGIN)
    return sticker(name, LETTER, box, lambda paint: lettering(character, own_color or paint, HEIGHT, rim=WHITE),
                   in_palette=not own_color)


CHARACTERS = ascii_uppercase + digits
PIECES = [*map(letter, CHARACTERS),
          *(letter(character, OWN_COLORS[i % len(OWN_COLORS)]) for i, character in enumerate(CHARACTERS))]
