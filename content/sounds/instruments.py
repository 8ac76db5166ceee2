"""Toy instruments. A pitched one takes a frequency and a note's length, which the struck ones may ring beyond."""
import math
import re

from .synth import TAU, bandpass, buzz, count, decay, gain, glide, held, hiss, lowpass, mix, struck, sweep, timed, tone

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def key_of(name):
    """The MIDI number of a note such as "F#5"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def pitch(name):
    return hertz(key_of(name))


def run(instrument, names, pace, length=None):
    """The named notes one after another, `pace` seconds apart; "." is a rest."""
    return timed(*((index * pace, instrument(pitch(name), length or pace))
                   for index, name in enumerate(names.split()) if name != "."))


def chord(instrument, names, length):
    return run(instrument, names, .012, length)


# Struck and plucked

def marimba(frequency, _length=0):
    return struck(frequency, .55, ((1, 1, 1), (4, .28, .25), (9.9, .05, .08)))


def bell(frequency, _length=0):
    return struck(frequency, 1.1, ((1, .8, 1), (2, .12, .6), (2.76, .14, .3), (5.4, .04, .12)))


def steel_drum(frequency, _length=0):
    return struck(frequency, .8, ((1, .75, 1), (2.005, .42, .7), (3.01, .16, .4), (4.03, .07, .25)), attack=.008)


def vibraphone(frequency, length):
    ringing = struck(frequency, max(.7, 2.5 * length), ((1, .9, 1), (4, .16, .35), (10, .02, .1)))
    return gain(ringing, lambda t: 1 - .18 * math.sin(TAU * 2.6 * t) ** 2)


def ukulele(frequency, _length=0):
    return struck(frequency, .5, ((1, .7, 1), (2, .45, .7), (3, .25, .45), (4, .1, .3), (6, .05, .15)), attack=.003)


def harp(frequency, _length=0):
    return struck(frequency, 1.1, ((1, .9, 1), (2, .3, .55), (3, .12, .3), (4, .04, .2)), attack=.004)


def electric_piano(frequency, length):
    ringing = struck(frequency, 1.4, ((1, .8, 1), (2, .3, .6), (3, .08, .3), (7, .03, .08)), attack=.005)
    return held(ringing[:count(length + .06)], 0, .06)


def string_bass(frequency, length):
    """Rich in low harmonics, which are all that a small speaker gives of it."""
    modes = ((1, .8, 1), (2, .6, .8), (3, .35, .5), (4, .16, .3), (5, .07, .2))
    return struck(frequency, .35 + 1.2 * length, modes, attack=.008)


# Blown

def _blown(frequency, length, harmonics, vibrato, attack):
    """Each note is scooped into from just below, and its vibrato grows as it is held."""
    def curve(t):
        return frequency * (1 - .02 * math.exp(-t / .02) + vibrato * min(t / .35, 1) * math.sin(TAU * 5.4 * t))

    return held(gain(tone(curve, length, harmonics), lambda t: .45 + .15 * math.exp(-t / .2)), attack, .06)


def flute(frequency, length):
    return _blown(frequency, length, (1, .2, .07, .02), .007, .035)


def clarinet(frequency, length):
    return _blown(frequency, length, (.9, .04, .38, .04, .13, .02, .04), .003, .022)


def trumpet(frequency, length):
    return lowpass(_blown(frequency, length, buzz(8), .005, .02), glide(frequency * 1.5, frequency * 4, .08))


def tuba(frequency, length):
    return _blown(frequency, length, (1, .9, .55, .3, .14, .06), 0, .025)


# Percussion

def kick():
    return decay(tone(glide(170, 62, .07), .2))


def brush():
    return decay(hiss(2600, .16, .7), .005)


def shaker():
    return decay(hiss(6500, .08, 1.2), .012)


def woodblock(frequency=880):
    return struck(frequency, .08, ((1, 1, 1), (2.4, .3, .5), (3.9, .1, .3)), attack=.001)


def bongo():
    return decay(tone(glide(400, 310, .04), .15, (1, .15)), .002)


# Things

def clank(frequency, seconds=.3):
    """A piece of metal."""
    return struck(frequency, seconds, ((1, 1, 1), (1.59, .6, .8), (2.32, .45, .55), (3.55, .25, .35), (5.1, .1, .2)))


def thud(frequency, seconds=.18):
    return decay(tone(glide(frequency * 2, frequency, seconds / 3), seconds, (1, .35, .12)))


def bubble(frequency, seconds=.08):
    return decay(tone(sweep(frequency, frequency * 2, seconds), seconds), .005)


def puff(centre, seconds, seed=0):
    """A breath of air or dust."""
    return decay(hiss(centre, seconds, .8, seed), min(.01, seconds / 8))


def swoosh(start, end, seconds):
    return held(hiss(sweep(start, end, seconds), seconds), seconds * .45, seconds * .55)


def honk(frequency, seconds):
    """A rubber-bulb horn."""
    reed = tone(glide(frequency * .85, frequency, .05), seconds, buzz(10, .8))
    return held(mix(gain(lowpass(reed, 900), .6), bandpass(reed, 1300)), .015, .04)
