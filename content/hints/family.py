"""What is laid over a level: the hint buttons above the vehicle and the plain finish panel."""
from kit import CREAM, INK, ORANGE, YELLOW, Picture, ball, block, dark, disc, line, rect
from kit.buttons import GO, NAVIGATE, button

FOLDER = "assets/images/scene/game"
BUBBLE_EDGE = dark(CREAM, .28)
PUFFS = ((130, 66, 56), (76, 92, 54), (184, 92, 54), (98, 138, 52), (162, 138, 52))
TRAIL = ((112, 218, 16), (128, 253, 9))


def light_bulb(x, y):
    rays = "".join(line(f"M{x + dx} {y + dy}l{dx / 4} {dy / 4}", ORANGE, 8)
                   for dx, dy in ((-52, 0), (52, 0), (-38, -36), (38, -36), (0, -50)))
    return rays + rect(x - 16, y + 26, 32, 38, INK, radius=10) + ball(x, y, 36, YELLOW)


def thought_bubble():
    """A cloud with an idea in it, trailing down to the vehicle."""
    edges = "".join(disc(x, y, radius + 6, BUBBLE_EDGE) for x, y, radius in PUFFS + TRAIL)
    puffs = "".join(disc(x, y, radius, CREAM) for x, y, radius in PUFFS + TRAIL)
    return Picture(260, 272, edges + puffs + light_bulb(130, 102))


def bake(out):
    out.picture(f"{FOLDER}/thinking.png", thought_bubble())
    out.picture(f"{FOLDER}/common/base.png", button(YELLOW))
    out.picture("assets/images/scene/car/1.png", Picture(760, 400, block(8, 8, 744, 384, CREAM, radius=70)))
    out.picture("assets/images/scene/car/2.png", button(NAVIGATE, "home", size=220))
    out.picture("assets/images/scene/car/3.png", button(GO, "replay", size=220))
