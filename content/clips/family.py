"""The video clip that the developer pages show, with its still.

Each frame carries its own number in a strip of eight squares along the top, the lowest bit at the left: a light
square is a 1. The tests read it back."""
from kit import BLUE, CREAM, GREEN, INK, YELLOW, Picture

WIDTH, HEIGHT = 1024, 576
RATE = 24
FRAMES = 72
BITS = 8
CODE_HEIGHT = 96
LIGHT, DARK = CREAM, INK


def frame(number):
    side = WIDTH // BITS
    code = "".join(f'<rect x="{bit * side}" y="0" width="{side}" height="{CODE_HEIGHT}" '
                   f'fill="{LIGHT if number >> bit & 1 else DARK}"/>' for bit in range(BITS))
    digger = 60 + number * (WIDTH - 320) / (FRAMES - 1)
    return Picture(WIDTH, HEIGHT, f'''
<rect width="{WIDTH}" height="{HEIGHT}" fill="{BLUE}"/>
<circle cx="{WIDTH - 140}" cy="200" r="56" fill="{YELLOW}"/>
<rect y="{HEIGHT - 150}" width="{WIDTH}" height="150" fill="{GREEN}"/>
<rect x="{digger:.1f}" y="{HEIGHT - 290}" width="200" height="110" rx="24" fill="{YELLOW}"/>
<rect x="{digger + 120:.1f}" y="{HEIGHT - 350}" width="70" height="70" rx="12" fill="{YELLOW}"/>
<circle cx="{digger + 45:.1f}" cy="{HEIGHT - 170}" r="36" fill="{INK}"/>
<circle cx="{digger + 155:.1f}" cy="{HEIGHT - 170}" r="36" fill="{INK}"/>
{code}''')


def bake(out):
    out.video("assets/videos/clip.ogv", [frame(number) for number in range(FRAMES)], RATE)
