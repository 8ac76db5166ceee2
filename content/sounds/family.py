"""Every sound and tune of the app. Their ids are given in src/shell/sound/sound_list.cpp."""
from .effects import EFFECTS, effect
from .music.band import perform, room
from .music.tunes import TUNES
from .synth import RATE

FOLDER = "assets/audios"


def bake(out):
    for name in TUNES:
        out.sound(f"{FOLDER}/bg/{name}.mp3", perform, name, rate=RATE, effects=room(name))
    for file in EFFECTS:
        out.sound(f"{FOLDER}/{file}", effect, file, rate=RATE)
