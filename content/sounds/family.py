"""Every sound and tune of the app. Their ids are given in src/shell/sound/sound_list.cpp."""
import re

from .effects import EFFECTS, effect
from .music.band import perform, room
from .music.tunes import TUNES
from .synth import RATE

FOLDER = "assets/audios"
SOUND_TABLE = "../src/shell/sound/sound_list.cpp"


def bake(out):
    for sound_id in re.findall(r'\{"(\w+)", "/', out.read(SOUND_TABLE)):
        out.declare(f"sound:{sound_id}")
    for name in TUNES:
        out.sound(f"{FOLDER}/bg/{name}.mp3", perform, name, rate=RATE, effects=room(name))
    for file in EFFECTS:
        out.sound(f"{FOLDER}/{file}", effect, file, rate=RATE)
