"""What happens in a level: rewards, bumps and breakages. Even an explosion is more pillow than bang."""
import math
import random

from .instruments import (bell, brush, bubble, chord, clank, honk, kick, marimba, pitch, puff, run, swoosh, thud,
                          trumpet, tuba, woodblock)
from .synth import (TAU, Track, buzz, decay, gain, glide, held, hiss, lowpass, mix, squashed, steady_hiss, timed,
                    tone, wobble)


def _scatter(piece, low, high, pieces, seconds, seed):
    """Bits coming down: many at first, and then fewer and fainter."""
    generator = random.Random(seed)
    shares = (index / pieces for index in range(pieces))
    return timed(*((seconds * (share ** 1.6 + generator.random() * .04), piece(generator.uniform(low, high)),
                    (1 - .8 * share) * generator.uniform(.5, 1)) for share in shares))


def _spring(start, end, seconds, twang):
    rise = glide(start, end, seconds * .8)
    return decay(tone(lambda t: rise(t) * (1 + twang * math.exp(-3 * t) * math.sin(TAU * 17 * t)), seconds,
                      (1, .4, .18, .06)), .006)


def ok():
    """A job well done."""
    return timed((0, run(marimba, "G4 C5 E5 G5", .07)), (.28, chord(bell, "C6 E6 G6", 0), .45),
                 (.28, marimba(pitch("C6"))))


def fail():
    """A clown's "wah wah wah waaah", and a shrug."""
    def wah(name, seconds, shake):
        voice = tone(wobble(pitch(name), shake, 6), seconds, buzz(8))
        return held(lowpass(voice, lambda t: 450 + 1100 * math.sin(math.pi * t / seconds) ** 2, 2), .03, .08)

    return timed((0, wah("G4", .26, 0)), (.28, wah("F#4", .26, 0)), (.56, wah("F4", .26, 0)),
                 (.84, wah("E4", .7, .02)), (1.62, bubble(pitch("G4"), .12), 1.5))


def win_ribbon():
    """A party popper and a fanfare."""
    beat, start = .115, .14
    last = start + 9 * beat
    return timed((0, pop(), 1.1), (0, puff(3500, .5), .35),
                 (start, run(trumpet, "G4 C5 E5 G5 . . E5 F5 G5", beat)),
                 (start, run(tuba, "C3 . . G2 . . G2 . B2", beat, beat * 1.6), .5),
                 (last, chord(trumpet, "E5 G5 C6", .85), .6), (last, tuba(pitch("C3"), .85), .6),
                 (last, mix(kick(), brush()), .6), (last, run(bell, "C6 E6 G6 C7 G6 C7", .08), .25))


def coin():
    return run(bell, "B5 E6", .07)


def jump():
    return _spring(190, 560, .42, .07)


def boing():
    return _spring(130, 330, .8, .2)


def pop():
    return mix(bubble(420, .06), gain(puff(1800, .04), .5), gain(thud(200, .07), .5))


def horn():
    return timed((0, honk(pitch("F4"), .14)), (.2, honk(pitch("F4"), .3)))


def splash():
    return timed((0, bubble(170, .14)), (.02, decay(hiss(glide(900, 2600, .3), .7, .7), .03), .9),
                 (.12, _scatter(bubble, 450, 1300, 11, .6, seed=4), .5))


def hit():
    return mix(thud(125, .2), gain(clank(310, .2), .4), gain(puff(900, .1), .6))


def stone_break():
    def pebble(frequency):
        return mix(gain(woodblock(frequency), .6), puff(frequency * 1.6, .05, seed=round(frequency)))

    crack = mix(thud(110, .25), puff(glide(1800, 500, .2), .4))
    return timed((0, squashed(crack, 2)), (.05, _scatter(pebble, 420, 1400, 14, .6, seed=2), .5))


def wood_break():
    return timed((0, puff(1700, .07)), (0, thud(170, .14), .8), (.02, _scatter(woodblock, 330, 900, 10, .5, seed=7)))


def ice_break():
    def tinkle(frequency):
        return clank(frequency, .22)

    return timed((0, thud(150, .16)), (0, puff(3800, .2), .8), (.03, _scatter(tinkle, 1300, 2900, 16, .8, seed=5), .45))


def collapse():
    """A rumble, with bricks tumbling through it."""
    return timed((0, thud(80, .5)), (0, puff(240, 1.4, seed=2), 1.3), (.3, thud(95, .3), .7),
                 (.05, _scatter(woodblock, 220, 700, 26, 1.2, seed=6), .4))


def explosion():
    blast = timed((0, thud(70, .6), 1.1), (0, puff(glide(1300, 300, .5), .6), 1.2), (.03, puff(260, 1.6, seed=1), 1.2))
    return timed((0, squashed(blast, 2.5)), (.35, _scatter(woodblock, 300, 900, 10, .8, seed=3), .16))


def truck_close():
    """A tailgate swings up, bangs shut and is latched."""
    return timed((0, swoosh(400, 1100, .35), .35), (.33, thud(120, .25)), (.33, clank(260, .35), .6),
                 (.52, clank(780, .12), .3))


def train_beep():
    """A steam whistle's "toot tooot"."""
    def toot(seconds):
        pipes = (tone(glide(pitch(name) * .92, pitch(name), .1), seconds, (1, .2, .1)) for name in ("E5", "G5", "A5"))
        return held(mix(*pipes, gain(hiss(1600, seconds), .5)), .04, .09)

    return timed((0, toot(.22)), (.3, toot(.6)))


def rain():
    seconds, generator = 4, random.Random(5)
    track = Track(seconds, is_loop=True).add(0, steady_hiss(2400, seconds, .5))
    for _ in range(60):
        track.add(generator.random() * seconds, bubble(generator.uniform(700, 1900), .03), generator.uniform(.3, 1.2))
    return track.samples
