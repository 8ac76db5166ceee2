"""The places that levels are set in. Each has a background, drawn in `places.backgrounds`, and soils to match."""
from dataclasses import dataclass

from scenes import Soil

from . import soils


@dataclass(frozen=True)
class Place:
    background: str
    sky: str
    soil: Soil  # firm ground
    loose: Soil  # heaps to dig
    mud: str  # what flies when they are dug


TOWN = Place("bg3", "#bfe6ff", soils.MEADOW, soils.LOOSE_EARTH, "#8d5632")
SITE = Place("bg4", "#d9f3f0", soils.GRAVEL, soils.LOOSE_SAND, "#d9a04f")
HARBOUR = Place("bg2", "#c5f1fa", soils.QUAY, soils.LOOSE_SAND, "#d9a04f")
QUARRY = Place("bg5", "#ffdcb0", soils.RED_ROCK, soils.LOOSE_RUBBLE, "#8a7f96")
SNOW = Place("bg6", "#b9b2ee", soils.FROZEN, soils.LOOSE_SNOW, "#eef6ff")
