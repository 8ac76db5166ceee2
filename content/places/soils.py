"""Ground textures and the road bands on top of them. All repeat without a seam."""
import math
import random

from kit import (CREAM, GREEN, INK, PINK, WHITE, YELLOW, Picture, around, at, dark, disc, ellipse, light, line, mix,
                 path, polar, polygon, rect)
from scenes import Shelf, Soil

SHELF = Shelf("soils")
TILE = 1024
LOOSE_TILE = 512
EARTH_TILES = 3
FIND_SPOTS = ((420, 900, -18), (1950, 850, 14), (2500, 330, 8), (1150, 200, -10))
ROAD_HEIGHT = 192
SURFACE = 40
"""Road pictures are drawn with the surface at y = 0, and reach this far above it."""


def _repeated(body, size, rows=(-1, 0, 1)):
    return "".join(at(column * size, row * size, body) for row in rows for column in (-1, 0, 1))


def _wave(y, swing, rng, size=TILE):
    """Points of a gentle wave that joins up with itself."""
    first, second = rng.random() * math.tau, rng.random() * math.tau
    return [(x, y + swing * (math.sin(x / size * math.tau + first) + .4 * math.sin(x / size * 3 * math.tau + second)))
            for x in range(-16, size + 17, 16)]


def _strata(colours, rng, swing=22):
    """Wavy layers; the first colour lies between the others."""
    pitch = TILE / (len(colours) - 1)
    body = rect(0, 0, TILE, TILE, colours[0])
    for i, colour in enumerate(colours[1:]):
        body += path(polygon(_wave((i + .25) * pitch, swing, rng) + _wave((i + .72) * pitch, swing, rng)[::-1]), colour)
    return body


def _scattered(draw, cells, rng, size=TILE):
    """One of `draw()` in each cell of a grid, a little out of place."""
    pitch = size / cells
    return _repeated("".join(at((column + row % 2 / 2 + rng.uniform(-.3, .3)) * pitch,
                                (row + rng.uniform(-.3, .3)) * pitch, draw())
                             for row in range(cells) for column in range(cells)), size)


def _stone(rng, radius, colour):
    corners = [polar(radius * rng.uniform(.8, 1.1), i * 60 + rng.uniform(-12, 12)) for i in range(6)]
    outline = polygon([(x, y * .72) for x, y in corners], radius * .4)
    return (at(0, radius * .2, path(outline, dark(colour, .22))) + path(outline, colour)
            + ellipse(-radius * .28, -radius * .24, radius * .3, radius * .14, light(colour, .3)))


def _bone(colour):
    ends = "".join(disc(x, y, 13, colour) for x in (-44, 44) for y in (-10, 10))
    return rect(-44, -9, 88, 18, colour) + ends


def _ammonite(colour):
    spiral = "M" + "L".join("{:.1f} {:.1f}".format(*polar(3 + turn / 24, turn)) for turn in range(0, 860, 20))
    return disc(0, 0, 47, colour) + line(spiral, dark(colour, .22), 6)


def _gem(colour):
    return (path(polygon([(-26, -8), (-14, -24), (14, -24), (26, -8), (0, 26)], 4), colour)
            + path(polygon([(-26, -8), (-14, -24), (-4, -24), (-9, -8), (0, 26)], 3), light(colour)))


def _worm():
    return (line("M-50 6Q-34 -22 -16 0T18 0T48 -14", "#f0a3a0", 17) + disc(47, -17, 2.6, INK) + disc(39, -15, 2.6, INK))


def _earth(name, colours, stones, finds, seed):
    """Several tiles wide, so that what lies buried in it does not come round too often."""
    rng = random.Random(seed)
    tile = _strata(colours, rng)
    tile += _scattered(lambda: rect(0, 0, rng.randint(14, 34), 11, rng.choice([dark(colours[0], .14),
                                                                             light(colours[0], .14)]), 6), 7, rng)
    tile += _scattered(lambda: _stone(rng, rng.uniform(14, 34), rng.choice(stones)), 4, rng)
    body = "".join(Picture(TILE, TILE, tile).placed(column * TILE, 0) for column in range(EARTH_TILES))
    body += "".join(at(x, y, find, angle=angle) for find, (x, y, angle) in zip(finds * 2, FIND_SPOTS))
    return SHELF.add(name, Picture(EARTH_TILES * TILE, TILE, body), resolution=.75)


def _edge(name, colour):
    """A line with clear margins, which keep a slanting edge smooth."""
    return SHELF.add(f"{name}-edge", Picture(256, 24, rect(0, 7, 256, 10, colour)))


def _loose(name, colour, grain, seed):
    rng = random.Random(seed)
    body = rect(0, 0, LOOSE_TILE, LOOSE_TILE, colour)
    body += _scattered(lambda: disc(0, 0, rng.uniform(3, 7), rng.choice([dark(colour, .14), light(colour, .35)])), 10,
                       rng, LOOSE_TILE)
    body += _scattered(lambda: _stone(rng, grain * rng.uniform(.6, 1.2), mix(colour, rng.choice([WHITE, INK]), .13)), 4,
                       rng, LOOSE_TILE)
    return Soil(SHELF.add(name, Picture(LOOSE_TILE, LOOSE_TILE, body)), edge=_edge(name, dark(colour, .3)))


def _masonry(name, colour, seed):
    rng = random.Random(seed)
    width, height, blocks = 256, 128, ""
    for row in range(TILE // height):
        for column in range(TILE // width):
            x, y = (column + row % 2 / 2) * width, row * height
            shade = mix(colour, rng.choice([WHITE, INK, "#5fb3a1", "#c9a27e"]), rng.uniform(.02, .13))
            blocks += (rect(x + 5, y + 5, width - 10, height - 10, dark(shade, .1), 20)
                       + rect(x + 5, y + 5, width - 10, height - 24, shade, 20)
                       + rect(x + 26, y + 18, rng.randint(50, 130), 9, light(shade, .18), 5))
    body = (rect(0, 0, TILE, TILE, dark(colour, .25)) + _repeated(blocks, TILE, [0])
            + at(700, 830, _starfish("#ff9d7a"), angle=15))
    return SHELF.add(name, Picture(TILE, TILE, body))


def _road(name, body):
    return SHELF.add(name, Picture(TILE, ROAD_HEIGHT, _repeated(body, TILE, [0]), 0, -SURFACE))


def _lobes(depth, radii, rng):
    """The outline of a layer from y = 0 whose underside hangs in round lobes."""
    outline, count = f"M0 0V{depth}", len(radii)
    for i in range(count):
        outline += f"a{TILE / count / 2:g} {radii[i] * rng.uniform(.7, 1.2):.1f} 0 0 0 {TILE / count:g} 0"
    return outline + "h2V0Z"


def _cap(colour, depth, radii, rng, rim=None):
    """A thick lobed layer with a shadow under it and light on top."""
    outline = _lobes(depth, radii, rng)
    return (at(0, 30, path(outline, INK, opacity=.16)) + at(0, 12, path(outline, rim or dark(colour, .22)))
            + path(outline, colour) + rect(0, 0, TILE + 2, 18, light(colour, .28))
            + rect(0, -3, TILE + 2, 6, rim or dark(colour, .22)))


def _grass():
    rng = random.Random(1)
    tuft = path("M-20 4Q-22 -12 -30 -20Q-12 -18 -7 -6Q-8 -24 1 -34Q10 -22 8 -6Q16 -18 30 -18Q21 -10 20 4Z", "#4db544")
    body = "".join(at(x, 0, tuft, rng.uniform(.6, 1)) for x in (90, 330, 400, 690, 930))
    body += _cap(GREEN, 50, [30] * 12, rng)
    for x, y, petal in ((180, 42, WHITE), (520, 46, PINK), (810, 40, WHITE)):
        body += at(x, y, around(5, disc(0, -8, 6, petal)) + disc(0, 0, 5, YELLOW))
    return body + "".join(line(f"M{x} 48l4 -12M{x + 13} 48l6 -9", "#47ab3f", 5) for x in (50, 290, 410, 640, 930))


def _gravel(colour, stones, seed):
    rng = random.Random(seed)
    body = _cap(colour, 56, [16] * 8, rng)
    return body + "".join(at(i * TILE / 18 + rng.uniform(-14, 14), rng.uniform(26, 54),
                             _stone(rng, rng.uniform(7, 15), rng.choice(stones))) for i in range(18))


def _snow():
    rng = random.Random(5)
    icicles = "".join(path(polygon([(x - 13, 70), (x + 13, 70), (x, 108 + rng.uniform(0, 36))], 4), "#cdeeff")
                      for x in (128, 160, 384, 640, 668, 896))
    sparkles = "".join(disc(i * 85 + rng.uniform(0, 40), rng.uniform(26, 58), rng.uniform(3, 5), "#d3e4fb")
                       for i in range(12))
    return icicles + _cap("#f8fbff", 56, [34, 24] * 4, rng, rim="#b4cdf2") + sparkles


def _planks():
    wood = "#d9a066"
    body = rect(0, 0, TILE, 122, INK, opacity=.16) + rect(0, 40, TILE + 2, 60, dark(wood, .3))
    for x in range(0, TILE, 128):
        shade = light(wood, x // 128 % 3 * .07)
        body += (rect(x + 1, -2, 126, 54, dark(wood, .42), 10) + rect(x + 5, 2, 118, 44, shade, 8)
                 + rect(x + 16, 9, 60, 8, light(shade, .35), 4) + disc(x + 64, 76, 8, "#c9d1e0"))
    return body


def _asphalt():
    tar = "#6d7290"
    body = (rect(0, 0, TILE, 142, INK, opacity=.16) + rect(0, -3, TILE + 2, 82, tar)
            + rect(0, -3, TILE + 2, 12, light(tar, .25)) + rect(0, 76, TILE + 2, 46, dark(tar, .15)))
    body += "".join(rect(x, 34, 140, 15, CREAM, 8) for x in range(40, TILE, 256))
    return body + "".join(rect(x + 3, 80, 122, 36, "#d5dae8" if x % 256 else "#f2f4fa", 8) for x in range(0, TILE, 128))


def _starfish(colour):
    return around(5, path(polygon([(-13, 0), (0, -46), (13, 0)], 9), colour)) + disc(0, 0, 13, colour)


def _rails():
    body = rect(0, 14, TILE + 2, 50, "#c93a55")
    body += line("".join(f"M{x} 20l32 40l32 -40" for x in range(0, TILE, 64)), YELLOW, 8)
    return (body + rect(0, 58, TILE + 2, 18, "#f0483e") + rect(0, -3, TILE + 2, 24, WHITE)
            + "".join(disc(x, 67, 7, CREAM) for x in range(32, TILE, 64)))


def _wafer():
    colour = "#eab468"
    grid = "".join(f"M{x} 0l{LOOSE_TILE} {LOOSE_TILE}M{x + LOOSE_TILE} 0l{-LOOSE_TILE} {LOOSE_TILE}"
                   for x in range(-LOOSE_TILE, LOOSE_TILE + 1, 128))
    return SHELF.add("wafer", Picture(LOOSE_TILE, LOOSE_TILE, rect(0, 0, LOOSE_TILE, LOOSE_TILE, colour)
                                      + at(0, 7, line(grid, light(colour, .3), 14)) + line(grid, "#cf9148", 14)))


def _icing():
    rng = random.Random(8)
    sprinkles = "".join(at(x, rng.uniform(30, 66), rect(-13, -5, 26, 10, rng.choice([WHITE, YELLOW, "#7cc8f5"]), 5),
                           angle=rng.uniform(0, 180)) for x in range(24, TILE, 52))
    return _cap("#ffa9cf", 60, [44, 24] * 4, rng, rim="#e87bae") + sprinkles


def _far_water():
    colour, height = "#6fcdf5", 512
    crest = "M-128 0" + "q64 30 128 0" * 6
    rng = random.Random(9)
    glints = "".join(rect(x + rng.uniform(0, 50), y, rng.uniform(40, 70), 10, light(colour, .4), 5)
                     for y in range(70, 400, 70) for x in range(y % 140 * 2 - 130, 400, 256) if x > 0)
    body = path(f"{crest}V{height}H-128Z", colour) + line(crest, light(colour, .75), 10) + glints
    return SHELF.add("far-water", Picture(512, height, body, 0, -SURFACE))


def _firm(fill, name, road, edge):
    return Soil(fill, _road(name, road), SURFACE, _edge(name, edge))


_BROWN_EARTH = _earth("earth", ["#b97a48", "#ad6f40", "#c1844f", "#a96b3d"], ["#cd925e", "#9a6238", "#b9a08c"],
                      [_worm(), _bone("#ecd3ae")], 1)
_CLAY = _earth("clay", ["#cf9552", "#c48849", "#d8a260", "#c08446"], ["#e3b575", "#b07a44", "#b5aca6"],
               [_bone("#f5e2bd"), _gem("#f2c94c")], 2)
_SANDSTONE = _earth("sandstone", ["#c9674a", "#b85a47", "#d87a52", "#ad5247", "#d3724e"], ["#e39064", "#9d4c45"],
                    [_ammonite("#eab48c"), _gem("#6fd8d2")], 3)
_PERMAFROST = _earth("permafrost", ["#6f79b8", "#6670ae", "#7984c2", "#626aa8"], ["#8f9bd3", "#575f9b", "#a9d6f2"],
                     [_gem("#b9ecff"), _gem("#e2b8f5")], 4)
_SAND = _earth("sand", ["#e9b867", "#e0ab5b", "#efc477", "#dca656"], ["#f7d898", "#cb9650", "#f5c4b0"],
               [_starfish("#ff8a6b"), _ammonite("#fff0d6")], 5)
_BASALT = _earth("basalt", ["#77699a", "#6d6090", "#8273a6", "#685b8a"], ["#9789ba", "#5b507c"],
                 [_gem("#ffd166"), _bone("#d9d0ea")], 6)

MEADOW = _firm(_BROWN_EARTH, "grass", _grass(), "#82512f")
STREET = _firm(_BROWN_EARTH, "asphalt", _asphalt(), "#82512f")
GRAVEL = _firm(_CLAY, "gravel", _gravel("#a9a7b5", ["#d3d2dc", "#8b899c", "#e8dcc6"], 2), "#946236")
QUAY = _firm(_masonry("masonry", "#8d9db8", 6), "planks", _planks(), "#5a6485")
RED_ROCK = _firm(_SANDSTONE, "dust", _gravel("#e8923f", ["#ffcf85", "#c9703c", "#f6b260"], 3), "#853f3f")
FROZEN = _firm(_PERMAFROST, "snow", _snow(), "#4a5088")
BEACH = _firm(_SAND, "beach", _gravel("#ffd978", ["#fff4d6", "#ffb3a0", "#f2c469"], 4), "#b9853f")
ISLAND = Soil(_BASALT, MEADOW.road, SURFACE, _edge("basalt", "#4f456e"))
SUNDAE = _firm(_wafer(), "icing", _icing(), "#b9803c")
FAR_WATER = Soil(road=_far_water(), surface=SURFACE)
RAILS = Soil(road=_road("rails", _rails()), surface=SURFACE)

LOOSE_EARTH = _loose("loose-earth", "#a8683c", 17, 7)
LOOSE_SAND = _loose("loose-sand", "#f2c469", 12, 8)
WET_SAND = _loose("wet-sand", "#d69a55", 12, 11)
LOOSE_RUBBLE = _loose("loose-rubble", "#a39bb3", 34, 9)
LOOSE_SNOW = _loose("loose-snow", "#eef6ff", 20, 10)
