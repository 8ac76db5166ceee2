"""Water, spray, dust, rain, lightning and snow. Whatever the app tints is white."""
import random

from kit import (BLUE, WHITE, Picture, box_outline, circle_outline, disc, faded, gradient, light, line, path,
                 radial_gradient, rect)

PARTICLES = "assets/images/scene/particle"
GAME = "assets/images/scene/game"

TILE_WIDTH, TILE_HEIGHT = 993, 520
# The tiles are drawn a little wider than they are spaced, so that no seam opens between them.
TILE_OVERLAP = 3
WAVES_PER_TILE = 4
WAVE_HEIGHT = 44
RAIN = "#0a3fc4"  # deep, since the app shows it faintly against bright skies


def liquid_particle():
    """Solid nearly to its rim, so that neighbours run together."""
    return Picture(64, 64, radial_gradient(circle_outline(32, 32, 32), *[WHITE] * 6, (WHITE, 0)))


def dust_puff():
    """Thick, since only a dozen or so are screened over each other at once."""
    lobes = ((128, 128, 100), (84, 146, 70), (172, 150, 68), (110, 88, 64), (164, 98, 58))
    cloud = "".join(radial_gradient(circle_outline(*lobe), (WHITE, 1), (WHITE, .75), (WHITE, 0)) for lobe in lobes)
    return Picture(256, 256, cloud)


def spray():
    """A full plume, since the app shows it small and half clear."""
    drops = ((64, 70, 44), (30, 40, 27), (98, 42, 28), (64, 24, 23), (14, 86, 12), (114, 90, 12))
    return Picture(128, 128, "".join(disc(x, y, r, BLUE) for x, y, r in drops)
                   + "".join(disc(x - r * .15, y - r * .2, r * .62, light(BLUE, .75)) for x, y, r in drops))


def lightning(seed):
    chance = random.Random(seed)
    corners = [(64 + (-1) ** step * chance.uniform(8, 36), 12 + step * 38) for step in range(7)]
    bolt = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in corners)
    return Picture(128, 256, faded(.35, line(bolt, WHITE, 22)) + line(bolt, WHITE, 9))


def sky_flash():
    """Gentle, and only at the top: it is added to the sky in front of small children, and gone by the time it reaches
    the ground, where it would only cost blending."""
    return Picture(16, 128, gradient(box_outline(0, 0, 16, 128), (WHITE, .35), (WHITE, .1), (WHITE, 0)))


def raindrop():
    """As narrow as the streak with a pixel to spare on each side: two hundred of them are blended every frame."""
    return Picture(16, 150, gradient("M8 0L15 136A7 7 0 0 1 1 136Z", (RAIN, .3), RAIN, RAIN))


def snowflake():
    return Picture(48, 48, disc(24, 24, 23, light(BLUE, .75)) + disc(23, 22, 19, WHITE))


def water_tile(color, surface, phase):
    """Opaque scalloped waves with a foam line, which repeat at the tile's width."""
    span = TILE_WIDTH / WAVES_PER_TILE
    crest = f"M{span * (phase - 1)} {surface}" + f"q{span / 2} {WAVE_HEIGHT * 2} {span} 0" * (WAVES_PER_TILE + 2)
    body = path(f"{crest}V{TILE_HEIGHT}H{-span}Z", color) + line(crest, light(color, .7), 16)
    chance = random.Random(surface)
    for wave in range(WAVES_PER_TILE * 2):
        x, y = span / 2 * wave + chance.uniform(10, 40), chance.uniform(surface + 110, TILE_HEIGHT - 40)
        body += rect(x, y, chance.uniform(40, 80), 14, light(color, .22), 7)
    return Picture(TILE_WIDTH + TILE_OVERLAP, TILE_HEIGHT, body)


def bake(out):
    out.picture("assets/images/particles/particle.png", liquid_particle())
    out.picture(f"{PARTICLES}/smoke3.png", dust_puff())
    out.picture(f"{PARTICLES}/water_ps1.png", spray())
    out.picture(f"{PARTICLES}/flash2.png", sky_flash())
    for number in (1, 2, 3):
        out.picture(f"{PARTICLES}/lightning{number}.png", lightning(number))
    out.picture(f"{GAME}/raindrop.png", raindrop())
    out.picture(f"{GAME}/snowflake.png", snowflake())
    out.picture(f"{GAME}/road-31.png", water_tile(light(BLUE, .3), surface=14, phase=.5))
    out.picture(f"{GAME}/road-30.png", water_tile(BLUE, surface=64, phase=0))
