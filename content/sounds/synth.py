"""A small synthesiser. A sound is a list of samples, or an array of them; times are in seconds and frequencies in
hertz.

Wherever a frequency or a gain is asked for, a number or a function of time will do.
"""
import array
import itertools
import math
import operator
import random

RATE = 44100
TAU = 2 * math.pi
SINE = (1,)
TABLE_SIZE = 4096


def count(seconds):
    return round(seconds * RATE)


def _values(value, length):
    return [value(i / RATE) for i in range(length)] if callable(value) else itertools.repeat(value, length)


# Curves

def glide(start, end, seconds):
    """From one frequency to another, quickly at first, all but there after `seconds`."""
    return lambda t: end * (start / end) ** math.exp(-4 * t / seconds)


def sweep(start, end, seconds):
    """From one frequency to another at an even musical pace."""
    return lambda t: start * (end / start) ** min(t / seconds, 1)


def wobble(centre, depth, rate):
    """Swings about `centre` by the share `depth`, `rate` times a second."""
    return lambda t: centre * (1 + depth * math.sin(TAU * rate * t))


# Sources

def tone(frequency, seconds, harmonics=SINE):
    """A steady wave with the given strength for each harmonic."""
    phases = itertools.accumulate(f / RATE for f in _values(frequency, count(seconds)))
    if harmonics == SINE:
        return [math.sin(TAU * phase) for phase in phases]
    table = [sum(strength * math.sin(TAU * n * i / TABLE_SIZE) for n, strength in enumerate(harmonics, 1))
             for i in range(TABLE_SIZE)]
    return [table[int(phase * TABLE_SIZE) % TABLE_SIZE] for phase in phases]


def buzz(harmonic_count, slope=1):
    """The harmonics of a sawtooth; a steeper slope is mellower."""
    return tuple(n ** -slope for n in range(1, harmonic_count + 1))


def noise(seconds, seed=0):
    generator = random.Random(seed)
    return [generator.random() * 2 - 1 for _ in range(count(seconds))]


def struck(frequency, seconds, modes, attack=.002):
    """Something hit: each mode is (multiple of the frequency, strength, share of `seconds` that it rings for)."""
    return mix(*(gain(decay(tone(frequency * multiple, seconds * share), attack), strength)
                 for multiple, strength, share in modes if frequency * multiple < RATE / 3))


# Envelopes

def decay(sound, attack=.003):
    """A soft attack, and then a natural dying away that reaches silence at the sound's end."""
    length, rise = len(sound), max(count(attack), 1)
    return [sample * min(i / rise, 1) * math.exp(-4.5 * i / length) * (1 - (i / length) ** 4)
            for i, sample in enumerate(sound)]


def held(sound, attack=.02, release=.05):
    """Full strength, between a smooth start and a smooth end."""
    shaped = list(sound)
    for seconds, direction, first in ((attack, 1, 0), (release, -1, -1)):
        length = min(count(seconds), len(shaped))
        for i in range(length):
            shaped[first + direction * i] *= math.sin(math.pi / 2 * i / length) ** 2
    return shaped


def gain(sound, amount):
    return list(map(operator.mul, sound, _values(amount, len(sound))))


def squashed(sound, drive):
    """Rounds off the peaks, which lets a bang be louder without clipping."""
    scale = drive / max(map(abs, sound))
    return [math.tanh(sample * scale) for sample in sound]


# Filters

def _filtered(sound, cutoff, sharpness):
    """A state-variable filter: yields the low and the band output for each sample."""
    damping, band_state, low_state = 1 / sharpness, 0, 0
    for sample, frequency in zip(sound, _values(cutoff, len(sound))):
        g = math.tan(math.pi * frequency / RATE)
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band * damping


def lowpass(sound, cutoff, sharpness=.7):
    return [low for low, _ in _filtered(sound, cutoff, sharpness)]


def bandpass(sound, centre, sharpness=2):
    return [band for _, band in _filtered(sound, centre, sharpness)]


def hiss(centre, seconds, sharpness=1.5, seed=0):
    """Noise round one frequency, without harsh highs, and about as strong as a tone."""
    band = bandpass(bandpass(noise(seconds, seed), centre, sharpness), centre, sharpness)
    return gain(band, .5 / rms(band))


# Mixing

class Track:
    """A stretch of silence to lay sounds on. In a loop, what runs over the end comes in again at the start.

    Its samples are packed, in a quarter of the memory that a list takes, since a tune's tracks are millions long.
    """

    def __init__(self, seconds=0, is_loop=False):
        self.samples = packed(itertools.repeat(0.0, count(seconds)))
        self.is_loop = is_loop

    def add(self, time, sound, strength=1):
        if strength != 1:
            sound = gain(sound, strength)
        start = count(time)
        if self.is_loop:
            start %= len(self.samples)
        else:
            self.samples.extend(itertools.repeat(0.0, start + len(sound) - len(self.samples)))
        while sound:
            end = min(start + len(sound), len(self.samples))
            self.samples[start:end] = packed(map(operator.add, self.samples[start:end], sound))
            sound, start = sound[end - start:], 0
        return self


def packed(samples):
    """The samples as an array, which takes a quarter of the memory of a list and serves wherever a list does here."""
    return array.array("d", samples)


def mix(*sounds):
    return [sum(samples) for samples in itertools.zip_longest(*sounds, fillvalue=0)]


def timed(*events):
    """Mixes (time, sound) or (time, sound, strength) entries."""
    track = Track()
    for event in events:
        track.add(*event)
    return track.samples


def looped(sound, overlap=.25):
    """Makes noise seamless by fading its last `overlap` seconds into its start, which shortens it by as much."""
    length = count(overlap)
    body, tail = sound[:-length], sound[-length:]
    for i, sample in enumerate(tail):
        angle = math.pi / 2 * i / length
        body[i] = body[i] * math.sin(angle) + sample * math.cos(angle)
    return body


def steady_hiss(centre, seconds, sharpness=1.5, seed=0):
    """`hiss` as a loop."""
    overlap = .25
    return looped(hiss(centre, seconds + overlap, sharpness, seed), overlap)


# Loudness

PEAK_LIMIT = .75
LOUDNESS_WINDOW = .1
SMALL_SPEAKER_CUTOFF = 140  # a tablet plays next to nothing below this


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / len(sound))


def levelled(sound, loudness):
    """Scales a sound so that its loudest tenth of a second has this RMS, as far as that can be done unclipped."""
    audible = list(map(operator.sub, sound, bandpass(sound, SMALL_SPEAKER_CUTOFF / 2, .5)))
    window = count(LOUDNESS_WINDOW)
    audible += [0.0] * (window - len(audible))
    loudest = max(rms(audible[start:start + window]) for start in range(0, len(audible) - window + 1, window // 4))
    return gain(sound, min(loudness / loudest, PEAK_LIMIT / max(map(abs, sound))))
