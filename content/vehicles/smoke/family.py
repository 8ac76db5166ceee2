"""What comes out of a vehicle: the smoke of its chimneys, and the puffs and bubbles of the exhaust stacks."""
from kit import Picture, disc, line

STACK_PICTURES = "assets/images/scene/particle"
# Lumps of a puff 128 units across, as (x, y, radius).
ROUND_PUFF = ((64, 62, 40), (38, 52, 26), (70, 34, 28), (96, 58, 26), (84, 90, 28), (44, 88, 27))
LONG_PUFF = ((64, 66, 34), (32, 70, 27), (56, 42, 26), (88, 48, 24), (98, 76, 25), (62, 88, 22))
THREE_LUMPS = ((44, 76, 36), (86, 76, 34), (64, 44, 34))
LIGHT, SHADE = "#ffffff", "#d9dcea"
BUBBLE_COLORS = ("#8fd8ff", "#ffb3d9", "#b5f0a8", "#ffe28a")


def puff(lumps):
    """White, so that an emitter can tint it."""
    shade = "".join(disc(x, y, radius, SHADE) for x, y, radius in lumps)
    light = "".join(disc(x - 2, y - 3, radius - 5, LIGHT) for x, y, radius in lumps)
    return Picture(128, 128, shade + light)


def bubble(color):
    film = disc(32, 32, 28, color, fill_opacity=.35, stroke=color, stroke_width=4)
    return Picture(64, 64, film + line("M16 28a17 17 0 0 1 13 -13", LIGHT, 5))


def smoke(tint, puffs, finish_size):
    """A chimney's scale, about a quarter, acts on speeds once and on sizes twice: hence the large numbers."""
    return {"maxParticles": puffs, "particleLifespan": 1.1, "particleLifespanVariance": .2,
            "angle": -90, "angleVariance": 9, "speed": 760, "speedVariance": 90, "gravity": [0, -160],
            "startParticleSize": 330, "startParticleSizeVariance": 50,
            "finishParticleSize": finish_size, "finishParticleSizeVariance": finish_size / 5,
            "rotationStartVariance": 40, "rotationEndVariance": 110,
            "startColor": [*tint, 1], "finishColor": [1, 1, 1, 0]}


def bake(out):
    out.json("assets/particles/smoke4.json", smoke((.62, .6, .72), puffs=13, finish_size=1250))
    out.picture("assets/particles/smoke4.png", puff(THREE_LUMPS))
    out.json("assets/particles/smoke5.json", smoke((.95, .95, 1), puffs=10, finish_size=1500))
    out.picture("assets/particles/smoke5.png", puff(ROUND_PUFF))

    for name, lumps in (("2", THREE_LUMPS), ("3", LONG_PUFF), ("3-1", ROUND_PUFF)):
        out.picture(f"{STACK_PICTURES}/test-smoke-{name}.png", puff(lumps))
    for number, color in enumerate(BUBBLE_COLORS, 1):
        out.picture(f"{STACK_PICTURES}/equips-qipao-{number}.png", bubble(color))
