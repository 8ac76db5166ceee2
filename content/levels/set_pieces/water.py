"""Water between two banks, and what lives in it."""
from kit import BLUE
from scenes import do
from scenes.background import Wash

WATER_DROP = 110
"""From the lower bank down to the waves."""
TILE_WIDTH, TILE_HEIGHT, CREST = 993, 520, 60  # of the app's wave tiles
DROWNING_DEPTH = 420


def pool(level, left, right):
    """Fills a gap in the ground, and fails a vehicle that falls in. Returns the y of the waves.

    The waves run on for up to two tiles behind either bank, so the ground there must not dip below them.
    """
    surface = max(level.y(left), level.y(right)) + WATER_DROP
    water = level.road.group()
    level.road.children.insert(0, level.road.children.pop())  # hides the vehicle, and is hidden by the banks
    water.add(Wash(level.fresh_name("deep"), (left + right) / 2, right - left, surface + TILE_HEIGHT - CREST - 10,
                   level.bottom, BLUE, BLUE))
    water.mark(left, surface - CREST + TILE_HEIGHT / 2).on_load(do.water(amount=(right - left) // TILE_WIDTH))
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
