"""Water between two banks, and what lives in it."""
import math

from kit import BLUE
from places import soils
from props.creatures import FISH
from scenes import Soil, do, terrain
from scenes.background import Wash

TILE_WIDTH, TILE_HEIGHT, CREST = 993, 520, 60  # of the app's wave tiles
DROWNING_DEPTH, BED_DEPTH = 420, 1300
FAR_SHORE_DROP = 30
FISH_PITCH = 1100


def pool(level, left, right, drop=230):
    """Fills a gap in the ground, and fails a vehicle that falls in. Returns the y of the waves, which lie `drop`
    under the lower bank.

    The waves run on for up to three tiles behind either bank, so the ground there must not dip below them.
    """
    surface = max(level.y(left), level.y(right)) + drop
    tiles = math.ceil((right - left) / TILE_WIDTH)
    far_shore = [(x, surface - drop + FAR_SHORE_DROP) for x in (left - 20, right + 20)]
    level.scenery.backmost().track(soils.FAR_WATER, far_shore, body=None).on_load(do.shader_water(amplitude=.1))
    water = level.road.backmost()  # hides the vehicle, and is hidden by the banks
    water.add(Wash(level.fresh_name("deep"), (left + right) / 2, right - left, surface + TILE_HEIGHT - CREST - 10,
                   surface + BED_DEPTH, BLUE, BLUE))
    water.mark(left, surface - CREST + TILE_HEIGHT / 2).on_load(do.water(amount=tiles))
    for index, x in enumerate(range(left + 500, right - 400, FISH_PITCH)):
        y = surface + 150 + index % 2 * 70
        course = water.path([(x - 300, y), (x, y + 30), (x + 300, y)], 4 + index % 3, flip=True)
        course.sprite(FISH, x - 300, y, scale=.7, alpha=.75)
    bed = [(left, surface + BED_DEPTH * .6), ((left + right) / 2, surface + BED_DEPTH),
           (right, surface + BED_DEPTH * .6)]
    bank = next(stretch for stretch in level.grounds if stretch.top(left) is not None)
    water.add(terrain.ground(level.fresh_name("bed"), Soil(bank.soil.fill), bed, level.bottom, body=None))
    level.pit(left, right, surface + DROWNING_DEPTH, do.audio(name="car_splash"))
    return surface


def leaper(level, art, x, surface, height=420, seconds=3.4):
    """A fish, drawn facing right, that leaps again and again."""
    half = height * .8
    loop = [(x - half, surface + 150), (x, surface - height), (x + half, surface + 150), (x, surface + 380)]
    return level.scenery.path(loop, seconds, repeat="loop", turn=True).sprite(art, *loop[0], angle=-90)


def afloat(level, art, x, surface, draught=90, **options):
    """Something that bobs on the waves."""
    y = surface + draught - art.height / 2
    return level.scenery.path([(x, y), (x + 10, y + 24)], 1.3).sprite(art, x, y, **options)
