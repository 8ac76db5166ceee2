"""The sounds of buttons, of building and of the mini-games. Their notes are from C major, like the menus' tune."""
from .instruments import (bell, bubble, chord, clank, flute, marimba, pitch, puff, run, swoosh, thud, trumpet,
                          woodblock)
from .synth import decay, gain, glide, held, mix, sweep, timed, tone


def tap():
    """A round little "plip". Heard more than any other sound, so there is next to nothing of it."""
    return mix(decay(tone(glide(520, pitch("G5"), .025), .09, (1, .12))), gain(woodblock(pitch("G6")), .12))


def paint_dab():
    """A soft wet "blup" for picking a colour of paint."""
    return timed((0, bubble(pitch("E5"), .07), .7), (.03, gain(woodblock(pitch("C6")), .1)))


def paging():
    return timed((0, swoosh(700, 2400, .2), .8), (.15, woodblock(pitch("E5")), .5))


def select_block():
    return timed((0, bubble(pitch("G4"), .09)), (.05, bubble(pitch("C5"), .12), .8))


def place_block():
    """The "ka-lick" of a brick pressed home."""
    return timed((0, woodblock(1250), .45), (.045, woodblock(784)), (.045, thud(196, .12), .7),
                 (.045, puff(3000, .025), .4))


def carriage_place():
    return timed((0, clank(620, .12), .5), (.08, clank(466, .25), .7), (.08, thud(140)))


def fit_one():
    return timed((0, woodblock(784), .6), (.02, run(marimba, "G5 C6", .08)), (.1, bell(pitch("C6")), .45))


def fit_all():
    """A run up the marimba into a sparkling chord."""
    return timed((0, run(marimba, "C5 E5 G5 C6 . G5", .085)), (.53, chord(marimba, "C5 E5 G5 C6", 0), .55),
                 (.53, run(bell, "C6 E6 G6 C7", .07), .4))


def drop_block():
    """A brick falling away and vanishing in a puff."""
    return timed((0, held(tone(sweep(880, 294, .2), .2, (1, .1)), .01, .1), .7), (.15, puff(1100, .22), .7))


def delete():
    return timed((0, swoosh(2600, 500, .32), .7), (.05, run(marimba, "G5 E5 C5", .07), .6), (.3, thud(150, .22)),
                 (.3, clank(392, .2), .25))


def camera():
    return timed((0, puff(3200, .035)), (0, woodblock(1500), .5), (.03, swoosh(1500, 2500, .07), .25),
                 (.11, puff(2100, .06, seed=1)), (.11, woodblock(990), .6), (.2, bell(pitch("G6")), .15))


def click():
    return timed((0, woodblock(pitch("C6"))), (.06, woodblock(pitch("G6")), .6))


def right():
    return mix(run(bell, "E6 C6 G6", .09), gain(run(marimba, "E5 C5 G5", .09), .6))


def wrong():
    """A friendly "uh-oh", with nothing of a buzzer in it."""
    def hum(name, seconds):
        return held(tone(glide(pitch(name) * 1.06, pitch(name), seconds), seconds, (1, .45, .2, .05)), .02, .07)

    return timed((0, hum("G4", .15)), (.2, hum("E4", .28)))


def lever():
    return timed((0, woodblock(560), .6), (.05, clank(330, .14), .6), (.05, thud(165, .1), .7))


def crank():
    """Four teeth of a ratchet. It is played again and again while the handle turns."""
    return timed(*((tooth * .075, mix(woodblock(frequency), gain(clank(frequency * 1.5, .075), .3)))
                   for tooth, frequency in enumerate((700, 620, 660, 590))))


def minigame_end():
    return timed((0, run(trumpet, "G4 C5 E5", .12)), (.36, trumpet(pitch("G5"), .5)),
                 (.36, chord(flute, "C5 E5", .5), .5), (.36, run(bell, "G5 C6 E6 G6", .06), .3))
