"""The voices of the levels' set pieces and creatures."""
import math
from functools import partial

from .instruments import bell, bubble, harp, marimba, pitch, puff, run, swoosh, thud, woodblock
from .synth import bandpass, buzz, gain, glide, held, hiss, lowpass, mix, sweep, timed, tone, wobble


def quack():
    def once(frequency):
        return held(bandpass(tone(glide(frequency, frequency * .75, .2), .17, buzz(14, .6)), sweep(1500, 950, .17), 3))

    return timed((0, once(330)), (.24, once(300)), (.55, once(480), .6), (.72, once(520), .6))


def dig():
    """A spadeful of gravel."""
    return timed((0, thud(120, .12), .7),
                 *((index * .045, puff(700 + index * 370 % 900, .09, seed=index), 1 - index / 8)
                   for index in range(6)))


def crumble():
    """A heap gives way, and the mole says hello."""
    return timed((0, thud(90, .3)), (0, puff(glide(900, 300, .5), .7), .9), (.45, bubble(620, .09), .7),
                 (.58, bubble(830, .12), .7))


def roar():
    """Of a very young dinosaur."""
    voice = tone(lambda t: 150 + 110 * math.sin(math.pi * t / .9) + 14 * math.sin(170 * t), .9, buzz(16, .7))
    return held(lowpass(voice, lambda t: 500 + 1000 * math.sin(math.pi * t / .9), 2.5), .06, .25)


def slide_whistle():
    return held(tone(sweep(420, 1300, .9), .9, (1, .08)), .05, .15)


def whoosh():
    return mix(swoosh(300, 2400, .8), gain(held(tone(sweep(160, 640, .7), .7, (1, .4, .2)), .1, .3), .3))


def bubbles():
    return timed(*((index * .075, bubble(380 + index * 137 % 600), 1 - index / 30) for index in range(20)))


def ding_dong():
    return run(bell, "E6 C6 E6 C6", .28)


def ship_horn():
    def blast(seconds):
        return held(lowpass(mix(*(tone(pitch(name), seconds, buzz(9)) for name in ("C3", "G3"))), 900), .07, .18)

    return timed((0, blast(.4)), (.52, blast(1)))


def whale_song():
    def call(low, high, seconds):
        shake = wobble(1, .012, 6)
        return held(tone(lambda t: (low + (high - low) * math.sin(2.3 * t / seconds)) * shake(t), seconds,
                         (1, .5, .15)), .15, .3)

    return timed((0, call(190, 390, .9)), (.9, call(260, 520, 1.1), .8))


def chirrup():
    """Something small, and glad to be out."""
    def peep(low, high, seconds):
        return held(tone(sweep(low, high, seconds), seconds, (1, .35, .1)), .02, .05)

    return timed((0, peep(520, 800, .13)), (.18, peep(560, 900, .13)), (.4, peep(600, 1250, .34)))


def trumpeting():
    def call(low, high, seconds):
        rise, shake = glide(low, high, seconds / 2), wobble(1, .03, 24)
        return held(lowpass(tone(lambda t: rise(t) * shake(t), seconds, buzz(10, .8)), 1900), .04, .15)

    return timed((0, call(260, 390, .25)), (.3, call(300, 520, .8)))


def sleigh_bells():
    shakes = ((index * .11, puff(5200, .09, seed=index), .25 + index % 2 * .15) for index in range(22))
    return mix(run(bell, "E6 E6 E6 . E6 E6 E6 . E6 G6 C6 D6 E6", .18), timed(*shakes))


def lift_off():
    rumble = held(hiss(sweep(140, 900, 3), 3, .8), .4, 1.8)
    return mix(rumble, gain(held(tone(sweep(110, 880, 3), 3, (1, .4, .15)), .5, 1.8), .3))


def creak():
    return timed(*((index * .03 * (1 - index / 70), woodblock(300 + index * 14), math.sin((index + 1) / 7))
                   for index in range(20)))


def sparkle():
    return mix(run(harp, "C5 E5 G5 C6 E6 G6 C7", .06), gain(run(bell, ". . . C6 G6 E6 C7", .09), .4))


def firework():
    crackle = ((.06 + index * .045, puff(2600 + index * 311 % 1900, .04, seed=index), .45 - index * .03)
               for index in range(12))
    return timed((0, thud(95, .35)), (0, puff(700, .3), .7), *crackle)


def _note(name):
    return mix(marimba(pitch(name)), gain(harp(pitch(name)), .6))


SCALE = [partial(_note, name) for name in "C5 D5 E5 F5 G5 A5 B5 C6".split()]
