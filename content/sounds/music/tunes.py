"""The five tunes.

Everything is written on a grid of eighth notes: "-" holds the note before, "." is a rest and "|" ends a bar. A section
has one chord a bar. In a bass or backing pattern 1, 3, 5, 7 and 8 are notes of that chord and "x" is the whole of it;
in a drum pattern "x" is a strong beat and "o" a soft one.
"""
from typing import Callable, NamedTuple

from .. import instruments as the


class Section(NamedTuple):
    chords: str
    melody: str


class Verse(NamedTuple):
    """One playing of a section. `double` plays the melody too, softly, an octave up."""
    section: Section
    lead: Callable
    double: Callable = None


class Tune(NamedTuple):
    tempo: int  # beats a minute
    swing: float  # how late every second eighth comes, as a share of an eighth
    verses: tuple
    bass: tuple  # (instrument, pattern)
    backing: tuple  # (instrument, pattern)
    drums: tuple  # of (instrument, strength, pattern)


SPRING_A = Section("C F C G C F G7 C", """
    E5 - G5 - E5 D5 C5 - | F5 - A5 - A5 G5 F5 - | E5 G5 C6 - G5 - E5 - | D5 E5 F5 E5 D5 - . . |
    E5 - G5 - E5 D5 C5 - | F5 A5 C6 - A5 - F5 - | G5 - F5 E5 D5 - B4 D5 | C5 - - - . . . .""")
SPRING_B = Section("Am Em F C Dm Am D7 G7", """
    A5 - - G5 E5 - C5 - | G5 - - E5 B4 - . . | A4 C5 F5 A5 G5 - F5 - | E5 - - - . . C5 E5 |
    F5 - - E5 D5 - A4 - | E5 - - D5 C5 - E5 - | F#5 - D5 - A5 - F#5 - | G5 - F5 - D5 - B4 -""")
# A skip down a sunny lane. It plays in the menus, so it is the longest.
SPRING = Tune(
    tempo=112, swing=.2,
    verses=(Verse(SPRING_A, the.marimba), Verse(SPRING_A, the.flute), Verse(SPRING_B, the.clarinet),
            Verse(SPRING_A, the.marimba, the.bell)),
    bass=(the.string_bass, "1 - . . 5 - . ."), backing=(the.ukulele, ". . x . . x x ."),
    drums=((the.kick, .3, "x . . . o . . ."), (the.shaker, .13, "o o x o o o x o")))

SEA_A = Section("F Bb C7 F F Bb C7 F", """
    A5 - - F5 - - C5 - | D5 F5 - Bb5 - A5 G5 - | G5 - - E5 - - C5 - | F5 A5 - C6 - - . . |
    A5 - - F5 - - C5 - | D5 F5 - Bb5 - C6 D6 - | C6 Bb5 - G5 - E5 G5 - | F5 - - - . . . .""")
SEA_B = Section("Bb F Gm Dm Bb F G7 C7", """
    D5 - F5 - Bb5 - - A5 | A5 - - - F5 - C5 - | Bb4 - D5 - G5 - - F5 | F5 - - - D5 - . . |
    D5 - F5 - Bb5 - D6 - | C6 - - A5 - - F5 - | G5 A5 - B5 - G5 D5 - | C6 - Bb5 - G5 - E5 -""")
# A calypso on the beach.
SEA = Tune(
    tempo=126, swing=0,
    verses=(Verse(SEA_A, the.steel_drum), Verse(SEA_B, the.flute), Verse(SEA_A, the.steel_drum, the.marimba)),
    bass=(the.string_bass, "1 - - 3 - - 5 -"), backing=(the.marimba, ". x . x . . x ."),
    drums=((the.kick, .3, "x . . . x . . ."), (the.bongo, .22, ". . . x . . x o"),
           (the.shaker, .14, "x o o x o o x o")))

CITY_A = Section("G G C G C G D7 G", """
    D5 . D5 E5 D5 . B4 . | G4 B4 D5 G5 - - . . | E5 . E5 F#5 G5 . E5 . | D5 - B4 - D5 - . . |
    C5 E5 G5 E5 C5 . E5 . | B4 D5 G5 D5 B4 . D5 . | A4 B4 C5 D5 E5 . F#5 . | G5 - D5 - G4 - . .""")
CITY_B = Section("C C G G A7 A7 D D7", """
    G5 - - - E5 - C5 - | E5 G5 A5 G5 E5 - . . | D5 - - - B4 - G4 - | B4 D5 E5 D5 B4 - . . |
    C#5 - E5 - A5 - G5 - | E5 . E5 . C#5 D5 E5 - | F#5 - A5 - F#5 - D5 - | C5 . A4 . F#4 G4 A4 C5""")
# The builders' march.
CITY = Tune(
    tempo=120, swing=0,
    verses=(Verse(CITY_A, the.clarinet), Verse(CITY_B, the.trumpet), Verse(CITY_A, the.clarinet, the.bell)),
    bass=(the.tuba, "1 . . . 5 . . . | 1 . . . 5 . 3 ."), backing=(the.ukulele, ". . x . . . x . | . . x x . . x ."),
    drums=((the.kick, .3, "x . . . x . . ."), (the.brush, .17, ". . x . . . x . | . . x . . o x o"),
           (the.woodblock, .1, ". . . . . . . . | . . . . . x . x")))

EVENING_A = Section("Bb Gm Cm F7 Bb Eb F7 Bb", """
    . D5 F5 G5 - F5 D5 - | Bb4 - D5 Bb4 - - . . | . Eb5 G5 Bb5 - G5 Eb5 - | C5 - F5 A4 - - . . |
    . D5 F5 G5 - F5 Bb5 - | G5 - Bb5 G5 - Eb5 C5 C#5 | D5 F5 - Eb5 C5 - A4 C5 | Bb4 - - - . . . .""")
EVENING_B = Section("D7 D7 G7 G7 C7 C7 F7 F7", """
    F#5 - A5 - F#5 D5 - . | . C5 D5 F#5 A5 - . . | G5 - F5 - D5 B4 - . | . G4 B4 D5 F5 - . . |
    E5 - G5 - E5 C5 - . | . Bb4 C5 E5 G5 - Bb5 - | A5 - G5 F5 - Eb5 C5 - | F5 . F5 . F5 . . .""")
# A stroll under the street lamps.
EVENING = Tune(
    tempo=124, swing=.3,
    verses=(Verse(EVENING_A, the.vibraphone), Verse(EVENING_B, the.clarinet),
            Verse(EVENING_A, the.trumpet, the.vibraphone)),
    bass=(the.string_bass, "1 - 3 - 5 - 3 - | 1 - 5 - 8 - 5 -"), backing=(the.electric_piano, "x - . x - . . ."),
    drums=((the.brush, .13, ". . x . . . x ."), (the.shaker, .13, "x . x o x . x o")))

MEADOW_A = Section("D G D A7 D G A7 D", """
    A4 - D5 - F#5 - | G5 - - F#5 E5 D5 | F#5 - A5 - F#5 - | E5 - - - . . |
    A4 - D5 - F#5 - | B5 - - A5 G5 B5 | A5 - E5 F#5 G5 C#5 | D5 - - - . .""")
MEADOW_B = Section("Bm F#m G D Em Bm E7 A7", """
    F#5 - - E5 D5 - | C#5 - F#5 - A5 - | B5 - - A5 G5 - | A5 - F#5 - D5 - |
    G5 - - F#5 E5 - | F#5 - D5 - B4 - | E5 F#5 G#5 - B5 - | A5 - G5 - E5 C#5""")
# A music-box waltz in the meadow.
MEADOW = Tune(
    tempo=138, swing=0,
    verses=(Verse(MEADOW_A, the.bell), Verse(MEADOW_A, the.flute), Verse(MEADOW_B, the.clarinet),
            Verse(MEADOW_A, the.flute, the.bell)),
    bass=(the.string_bass, "1 - - - . ."), backing=(the.harp, ". 5 x . x . | . 5 8 3 x ."),
    drums=((the.shaker, .1, ". . x . x ."),))

TUNES = {"bg_spring": SPRING, "bg_sea": SEA, "bg_city": CITY, "bg_city2": EVENING, "bg_spring2": MEADOW}
