"""Engine loops. The game plays them at 0.8 to 1.25 of their pitch, mostly at the low end."""
import random

from .instruments import bubble, clank, puff, thud
from .synth import Track, buzz, decay, gain, glide, mix, steady_hiss, tone, wobble

LOOP = 2  # seconds


def _firing(strokes, accents, stroke, seed):
    """A loop of evenly spaced strokes, none quite like the last. `stroke(variation, index)` makes one."""
    generator = random.Random(seed)
    track = Track(LOOP, is_loop=True)
    for index in range(strokes):
        time = (index + generator.uniform(-.03, .03)) * LOOP / strokes
        track.add(time, stroke(generator.uniform(.96, 1.04), index), accents[index % len(accents)])
    return track


def _exhaust(frequency, breath):
    def stroke(variation, index):
        body = decay(tone(frequency * variation, .07, (1, .8, .55, .3, .15)), .004)
        return mix(body, gain(puff(frequency * 6, .05, index), breath))

    return stroke


def diesel():
    """A big digger's deep, lumpy "brum-brum"."""
    return _firing(64, (1, .5, .75, .45), _exhaust(118, .4), seed=1).add(0, tone(64, LOOP, buzz(6)), .16).samples


def tractor():
    """An old tractor's slow "putt-putt", with a lid rattling on its chimney."""
    def stroke(variation, index):
        putt = decay(tone(glide(460 * variation, 220, .05), .11, (1, .4, .15)), .003)
        return mix(putt, gain(puff(1000, .07, index), .45))

    track = _firing(16, (1, .62), stroke, seed=2).add(0, tone(80, LOOP, buzz(6)), .04)
    for index in range(8):
        track.add((index + .27) * LOOP / 8, clank(1500, .06), .09)
    return track.samples


def racer():
    """A racing car's eager, rasping "vrrroom"."""
    def revs(frequency, harmonics):
        return tone(wobble(frequency, .06, 1), LOOP, harmonics)

    rasp = gain(revs(165, (1, .8, .9, .6, .4, .35, .2, .14, .1, .05)), wobble(1, .35, 41))
    return mix(rasp, gain(revs(82.5, buzz(7)), .5), gain(steady_hiss(1400, LOOP), .25))


def spaceship():
    """A flying saucer's "wiu-wiu", with bubbles from its fuel tank."""
    track = Track(LOOP, is_loop=True).add(0, tone(wobble(440, .17, 5), LOOP, (1, .1)))
    track.add(0, tone(wobble(661, .17, 5), LOOP), .3).add(0, gain(tone(220, LOOP, (1, .3)), wobble(1, .4, 2.5)), .45)
    for index, frequency in enumerate((880, 1100, 990, 1320, 740)):
        track.add(index * LOOP / 5, bubble(frequency, .1), .35)
    return track.samples


def truck():
    """A lorry going by, smoother than the digger."""
    return _firing(96, (1, .7, .8), _exhaust(140, .3), seed=3).add(0, steady_hiss(600, LOOP), .12).samples


def loaded_truck():
    """A lorry with crates jiggling on its back."""
    track = _firing(80, (1, .6), _exhaust(105, .35), seed=4)
    for time, frequency in ((.1, 240), (.32, 300), (.9, 260), (1.35, 320), (1.5, 240)):
        track.add(time, thud(frequency, .08), .5)
    return track.samples


def steam_train():
    """A "CHOO-choo-choo-choo" over the joints of the rails."""
    def chuff(variation, index):
        return mix(puff((1000 if index % 2 else 760) * variation, .26, index), gain(thud(110, .12), .3))

    track = _firing(12, (1, .5, .7, .5), chuff, seed=5)
    for time in (.25, .36, 1.25, 1.36):
        track.add(time, clank(370, .08), .16)
    return track.samples
