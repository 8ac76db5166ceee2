"""Plays a tune as a stereo loop. Each different note is synthesised once, and mixed in wherever it falls."""
import functools
import re

from ..instruments import hertz, key_of
from ..synth import PEAK_LIMIT, Track, count, gain, packed, rms
from .tunes import TUNES

LOUDNESS = .06  # RMS: well under the effects

# Semitones above the root for the degrees 1, 3, 5 and 7.
CHORD_KINDS = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10)}
LOWEST_BASS_KEY = key_of("F2")
LOWEST_BACKING_KEY = key_of("G3")
STRUM = .009  # seconds from string to string
OFF_BEAT = .82  # how strongly a note between two beats is played
SOFT_BEAT = .5

# Each player's (strength, place from 0 on the left to 1 on the right).
LEAD, DOUBLE, BASS, BACKING, DRUMS = (1, .45), (.22, .75), (.62, .5), (.24, .28), (1, .62)


def _bars(text):
    return [bar.split() for bar in text.split("|")]


def _notes(bar):
    """Yields (step, symbol, length in steps)."""
    for step, symbol in enumerate(bar):
        if symbol not in "-.":
            holds = next((i for i, later in enumerate(bar[step + 1:]) if later != "-"), len(bar) - step - 1)
            yield step, symbol, 1 + holds


def _chord_keys(name, lowest):
    """{degree: key}, with the root in the octave that starts at `lowest`."""
    root_name, kind = re.fullmatch(r"([A-G][#b]?)(m|7|)", name).groups()
    root = lowest + (key_of(root_name + "0") - lowest) % 12
    return {degree: root + interval for degree, interval in zip("13578", (*CHORD_KINDS[kind], 12))}


def _close_voicing(keys):
    """The chord folded into one octave, so that the backing moves little from bar to bar."""
    return sorted({LOWEST_BACKING_KEY + (key - LOWEST_BACKING_KEY) % 12 for key in keys})


@functools.lru_cache(maxsize=256)
def _voice(instrument, arguments, strength):
    return packed(gain(_synthesised(instrument, arguments), strength))


@functools.lru_cache(maxsize=128)
def _synthesised(instrument, arguments):
    return packed(instrument(*arguments))


class Band:
    def __init__(self, tune):
        self.tune = tune
        self.step = 30 / tune.tempo
        self.steps_per_bar = len(_bars(tune.bass[1])[0])
        self.seconds = sum(len(verse.section.chords.split()) for verse in tune.verses) * self.steps_per_bar * self.step
        self.tracks = {}

    def play(self):
        """The left and the right channel."""
        bars = [(verse, chord, melody) for verse in self.tune.verses
                for chord, melody in zip(verse.section.chords.split(), _bars(verse.section.melody), strict=True)]
        for number, (verse, chord, melody) in enumerate(bars):
            self._melody(number, verse, melody)
            self._accompaniment(number, chord, BASS, LOWEST_BASS_KEY, *self.tune.bass)
            self._accompaniment(number, chord, BACKING, LOWEST_BACKING_KEY, *self.tune.backing)
            self._drums(number)
        left, right = Track(), Track()
        for (strength, place), track in self.tracks.items():
            left.add(0, track.samples, strength * (1 - place))
            right.add(0, track.samples, strength * place)
        return left.samples, right.samples

    def _melody(self, number, verse, bar):
        for step, name, steps in _notes(self._checked(bar)):
            self._note(LEAD, verse.lead, key_of(name), number, step, steps)
            if verse.double:
                self._note(DOUBLE, verse.double, key_of(name) + 12, number, step, steps)

    def _accompaniment(self, number, chord, player, lowest, instrument, pattern):
        keys = _chord_keys(chord, lowest)
        for step, symbol, steps in _notes(self._pattern_bar(pattern, number)):
            for string, key in enumerate(_close_voicing(keys.values()) if symbol == "x" else [keys[symbol]]):
                self._note(player, instrument, key, number, step, steps, string * STRUM)

    def _drums(self, number):
        for drum, strength, pattern in self.tune.drums:
            for step, symbol, _ in _notes(self._pattern_bar(pattern, number)):
                hit = _voice(drum, (), strength * (1 if symbol == "x" else SOFT_BEAT))
                self._track(DRUMS).add(self._time(number, step), hit)

    def _note(self, player, instrument, key, number, step, steps, delay=0):
        length = round(self._time(0, step + steps) - self._time(0, step), 3)
        sound = _voice(instrument, (hertz(key), length), OFF_BEAT if step % 2 else 1)
        self._track(player).add(self._time(number, step) + delay, sound)

    def _time(self, number, step):
        return (number * self.steps_per_bar + step + self.tune.swing * (step % 2)) * self.step

    def _track(self, player):
        if player not in self.tracks:
            self.tracks[player] = Track(self.seconds, is_loop=True)
        return self.tracks[player]

    def _pattern_bar(self, pattern, number):
        bars = _bars(pattern)
        return self._checked(bars[number % len(bars)])

    def _checked(self, bar):
        if len(bar) != self.steps_per_bar:
            raise ValueError(f"the bar \"{' '.join(bar)}\" should have {self.steps_per_bar} steps")
        return bar


def perform(name):
    channels = Band(TUNES[name]).play()
    scale = min(min(LOUDNESS / rms(channel), PEAK_LIMIT / max(map(abs, channel))) for channel in channels)
    return tuple(gain(channel, scale) for channel in channels)


def room(name):
    """The sox effects for a tune. The second of two passes is kept, so the echo of its end rings in its start."""
    length = count(Band(TUNES[name]).seconds)
    return f"repeat 1 reverb 38 60 55 80 12 -3 trim {length}s {length}s"
