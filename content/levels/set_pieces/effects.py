"""What moves without a body, and so can never get in the way. Most return the actions that set them off."""
import random

from props.fair import PARTY_BALLOONS
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from scenes import do
from scenes.geometry import add, turned

FIREWORK_PACE = 330  # milliseconds from one to the next


def _fly(sprites, seconds, delay=None):
    """Shows sprites that wait on their paths, sends them off, and removes them at the end."""
    order = [do.prop(visible=True), do.path(), do.disappear(delay=round(seconds * 1000) - 100),
             do.remove(delay=round(seconds * 1000) + 200)]
    return do.let(targets=sprites, order=order, delay=delay)


def burst(level, art, x, y, *, count=12, reach=450, spread=120, fall=.7, seconds=.9, tints=("#ffffff",), delay=None):
    """Throws copies of a picture upwards, once, in a fan `spread` degrees wide. They come down by the share `fall` of
    their `reach`."""
    rng, sprites = random.Random(f"{x} {y}"), []
    for index in range(count):
        way = turned((0, -reach * rng.uniform(.6, 1)), spread * ((index + .5) / count - .5))
        line = [add((x, y), (way[0] * across, way[1] * up + reach * fall * sunk))
                for across, up, sunk in ((0, 0, 0), (.7, .85, 0), (1.15, 1, 1))]
        path = level.front.path(line, seconds, repeat=None, start=False)
        sprites.append(path.sprite(art, x, y, hidden=True, tint=tints[index % len(tints)], angle=rng.uniform(-40, 40),
                                   scale=round(rng.uniform(.7, 1.2), 2)))
    return _fly(sprites, seconds, delay)


def fireworks(level, *points):
    """One after another, at each (x, y)."""
    return [[do.audio(name="car_firework", delay=index * FIREWORK_PACE),
             burst(level, STAR, *point, count=14, reach=380, spread=360, fall=.15, seconds=.8,
                   tints=(PARTY_COLOURS[index % len(PARTY_COLOURS)], "#fff6b8"), delay=index * FIREWORK_PACE)]
            for index, point in enumerate(points)]


def release_balloons(level, x, count=6):
    """A row of balloons, which float away as the vehicle comes."""
    rng, balloons, seconds = random.Random(x), [], 4
    for index in range(count):
        art = PARTY_BALLOONS[index % len(PARTY_BALLOONS)]
        start = level.above(x + (index - (count - 1) / 2) * 110, art.height / 2 - index % 2 * 50 - 10)
        line = [start, add(start, (rng.uniform(200, 600), -600)), add(start, (rng.uniform(900, 1900), -1700))]
        balloons.append(level.behind.path(line, seconds, repeat=None, start=False).sprite(art, *start))
    level.zone(x, count * 110 + 300).on_vehicle(do.audio(name="car_whistle"), _fly(balloons, seconds))


def hop(level, art, x, sound, height=260):
    """A creature that jumps as the vehicle comes."""
    start = level.above(x, art.height / 2 - 6)
    line = [start, add(start, (50, -height)), add(start, (130, -height)), level.above(x + 180, art.height / 2 - 6)]
    creature = level.behind.path(line, .8, repeat=None, start=False).sprite(art, *start)
    level.zone(x - 350).on_vehicle(do.audio(name=sound), do.path(target=creature))


def wander(level, art, left, right, seconds, scale=1):
    """A creature that walks to and fro."""
    line = level.along(left, right, 5, art.height * scale / 2 - 6)
    return level.behind.path(line, seconds, flip=True).sprite(art, *line[0], scale=scale)


def flutter(level, art, x, y, reach=600, seconds=4):
    """A creature that flies to and fro in waves."""
    line = [(x + reach * (step / 4 - .5), y + (step % 2 - .5) * reach * .15) for step in range(5)]
    return level.behind.path(line, seconds, flip=True).sprite(art, *line[0])
