"""Machines at work. A loop's tones all make a whole number of cycles in its length, so it has no seam."""
import math
import random

from .instruments import bubble, clank, pitch, puff, thud, woodblock
from .synth import TAU, Track, buzz, decay, gain, glide, held, steady_hiss, sweep, timed, tone, wobble

LOOP = 2  # seconds


def _loop(*layers):
    """A loop of (sound, strength) layers, for more to be added to."""
    track = Track(LOOP, is_loop=True)
    for sound, strength in layers:
        track.add(0, sound, strength)
    return track


def _beats(total):
    return [(index, index * LOOP / total) for index in range(total)]


def arm():
    """A hydraulic pump's whirr."""
    return _loop((tone(wobble(196, .012, 3), LOOP, (1, .7, .45, .3, .12, .1)), 1),
                 (gain(tone(wobble(588, .012, 3), LOOP), wobble(1, .5, 14)), .3),
                 (steady_hiss(1500, LOOP), .22)).samples


def hammer():
    """A breaker's "tak-tak-tak"."""
    track = _loop((steady_hiss(900, LOOP), .06))
    for index, time in _beats(16):
        track.add(time, thud(130, .11)).add(time, clank(520 if index % 2 else 490, .11), .55)
        track.add(time + .05, puff(2400, .06, index), .2)
    return track.samples


def drill():
    grinding = gain(steady_hiss(1100, LOOP, seed=3), wobble(1, .8, 21))
    return _loop((gain(tone(wobble(147, .03, 1.5), LOOP, buzz(9)), wobble(1, .35, 21)), 1),
                 (tone(wobble(882, .03, 1.5), LOOP), .18), (grinding, .5)).samples


def concrete():
    """Thick glugs from a turning drum."""
    generator = random.Random(8)
    track = _loop((gain(steady_hiss(420, LOOP), wobble(1, .5, 2)), .3), (tone(98, LOOP, buzz(5)), .1))
    for _, time in _beats(12):
        track.add(time + generator.uniform(0, .06), bubble(generator.uniform(150, 330), .16), generator.uniform(.6, 1))
    return track.samples


def crane():
    """A winch, and the ticking of its pawl."""
    track = _loop((tone(wobble(262, .008, 2), LOOP, (1, .3, .35, .1, .08)), .3), (steady_hiss(800, LOOP), .06))
    for index, time in _beats(16):
        track.add(time, woodblock(1050 if index % 2 else 880), .7).add(time, clank(1400, .05), .12)
    return track.samples


def boat():
    """A little boat's "tuk-tuk" in lapping water."""
    generator = random.Random(6)
    track = _loop((gain(steady_hiss(1000, LOOP, .7), wobble(1, .6, 1)), .14))
    for index, time in _beats(12):
        track.add(time, thud(150 if index % 2 else 170, .13))
        track.add(time + generator.uniform(.04, .12), bubble(generator.uniform(380, 900)), .22)
    return track.samples


def _siren(frequency):
    return tone(frequency, LOOP, (1, .1, .25, 0, .06))


def siren_two_tone():
    return _siren(lambda t: 660 + 80 * math.tanh(12 * math.sin(TAU * t)))


def siren_wail():
    return _siren(wobble(640, .25, .5))


def warning_beeps():
    track = _loop()
    for _, time in _beats(4):
        track.add(time, held(tone(pitch("A5"), .24, (1, 0, .1)), .015, .04))
    return track.samples


def magnet_connected():
    return timed((0, held(tone(sweep(160, 520, .16), .16, buzz(5)), .08, .02), .45), (.14, clank(523, .4)),
                 (.14, thud(150, .14)))


def magnet_disconnected():
    return timed((0, woodblock(700), .6), (.01, decay(tone(glide(520, 130, .4), .45, buzz(5)), .01), .7))


def magnet_catch():
    return timed((0, bubble(330, .1), .6), (.08, clank(659, .3), .8), (.08, thud(180, .12)))


def cutting():
    """Scissors going through card: "snip-snip", over and over."""
    track = _loop((steady_hiss(3200, LOOP, seed=5), .03))
    for index, time in _beats(8):
        track.add(time, clank(1900 if index % 2 else 1650, .05), .5)
        track.add(time + .012, puff(5200, .09, index), .45)
        track.add(time + .09, clank(2600, .03), .18)
    return track.samples
