"""People and animals to ride along, each waving."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, ball,
                 block, circle_outline, disc, edge_of, faces, flat, line, path, rect, solid, wild_animals)

from ..fittings import builder, firefighter, racer
from ..piece import sticker
from ..tabs import CHARACTER

BOX = (220, 232, -104, -110)
VEST = rect(-30, 40, 13, 80, CREAM) + rect(17, 40, 13, 80, CREAM)
STRIPES = rect(-60, 70, 120, 11, WHITE) + rect(-60, 92, 120, 11, WHITE)
BIB = (rect(-26, 72, 52, 50, BLUE, 8) + line("M-20 76L-26 44M20 76L26 44", BLUE, 9) + disc(-16, 82, 4, YELLOW)
       + disc(16, 82, 4, YELLOW))
SCARF = path("M-34 42H34L0 86Z", RED)


def limb(outline, shirt, hand, hand_at):
    return line(outline, edge_of(shirt), 29) + line(outline, shirt, 21) + flat(circle_outline(*hand_at, 15), hand, 4)


def waving_arm(shirt, hand):
    return limb("M34 66Q76 74 92 36", shirt, hand, (94, 28))


def torso(shirt, hand, pattern=""):
    return (limb("M-34 62Q-62 72 -62 96", shirt, hand, (-62, 101))
            + solid("M-46 108V84Q-44 38 0 38Q44 38 46 84V108Q46 118 36 118H-36Q-46 118 -46 108Z", shirt, foot=8, edge=4,
                    inside=pattern))


def character(name, head, shirt, hand, pattern=""):
    return sticker(f"pasters-character-{name}", CHARACTER, BOX,
                   waving_arm(shirt, hand) + torso(shirt, hand, pattern) + head)


def robot():
    return (line("M0 -44V-70", STEEL, 7) + ball(0, -76, 12, RED, 4)
            + faces.both_sides(block(44, -14, 18, 34, ORANGE, 7, 4))
            + block(-50, -46, 100, 92, SILVER, 24, 4) + rect(-38, -24, 76, 54, INK, 16)
            + faces.both_sides(disc(17, -4, 8, TEAL)) + line("M-12 14Q0 23 12 14", TEAL, 5))


PIECES = [
    character("people-builder", builder(1, YELLOW, "grin"), ORANGE, faces.SKINS[1], VEST),
    character("people-engineer", faces.person(faces.SKINS[3], faces.hair(INK, True) + faces.hard_hat(WHITE)), GREEN,
              faces.SKINS[3], VEST),
    character("people-firefighter", firefighter(0, "grin"), YELLOW, faces.SKINS[0], STRIPES),
    character("animal-dog", faces.dog(), BLUE, "#f2d3a0", SCARF),
    character("animal-lion", wild_animals.lion(), TEAL, YELLOW),
    character("animal-hippo", wild_animals.hippo(), YELLOW, "#b39ddb", BIB),
    character("animal-tiger", wild_animals.tiger(), BLUE, ORANGE, STRIPES),
    character("animal-frog", faces.frog(), PINK, GREEN, STRIPES),
    character("animal-cayman", wild_animals.crocodile(), ORANGE, GREEN, VEST),
    character("animal-wolf", wild_animals.wolf(), RED, "#8e9ab8", BIB),
    character("animal-panda", faces.panda(), GREEN, INK, SCARF),
    character("animal-rabbit", faces.rabbit(), PURPLE, WHITE, STRIPES),
    character("animal-elephant", wild_animals.elephant(), RED, "#a9b8d9"),
    character("animal-monkey", wild_animals.monkey(), YELLOW, BROWN, SCARF),
    character("people-racer", racer(RED), WHITE, RED, rect(-9, 40, 18, 80, RED)),
    character("people-robot", robot(), STEEL, SILVER, disc(0, 84, 15, YELLOW)),
]
