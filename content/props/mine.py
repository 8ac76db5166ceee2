"""The canyon, and whatever is found in caves."""
from kit import (CREAM, INK, PINK, RED, STEEL, WHITE, YELLOW, at, block, disc, flat, line, path, polygon, rect, solid,
                 star_outline)
from kit.faces import both_sides
from places.backgrounds import land, quarry

from . import centred, prop, standing

TIMBER, MINT = "#b5794c", "#5fdcd0"


def _toadstools():
    one = (block(-18, -80, 36, 96, CREAM, 14, 4) + solid("M-70 -70C-70 -160 70 -160 70 -70Z", "#ff6f91", foot=8, edge=5)
           + disc(-28, -100, 11, WHITE) + disc(10, -118, 9, WHITE) + disc(36, -92, 10, WHITE))
    return at(70, 0, one, .65, 12) + at(-20, 0, one, 1.1, -5)


def _dynamite():
    sticks = "".join(block(x, -170, 50, 180, RED, 16, 5) for x in (-75, -25, 25))
    return (line("M0 -170q0 -50 50 -46", CREAM, 8) + flat(star_outline(60, -218, 30, .45, 7), YELLOW, 3) + sticks
            + rect(-78, -130, 156, 20, INK, 6) + rect(-78, -56, 156, 20, INK, 6))


CACTUS = standing("cactus", 300, 400, at(0, 0, land.cactus("#4fb56a"), 1.3))
ROCK = standing("rock", 250, 130, land.rock("#c9705a"))
CRYSTALS = [standing(f"crystals-{number}", 210, 170, at(0, 0, quarry.crystals(colour), 1.6))
            for number, colour in enumerate((MINT, PINK))]
CART = standing("mine-cart", 290, 310, at(0, 0, quarry.mine_cart(at(0, -100, quarry.crystals(MINT), 1.2)), 1.3))
TOADSTOOLS = standing("toadstools", 280, 170, _toadstools())
DYNAMITE = standing("dynamite", 200, 260, _dynamite())
FOSSIL = centred("fossil", 900, 520, at(0, 20, quarry.dinosaur(), 1.5))
PIT_PROP = standing("pit-prop", 420, 800, both_sides(line("M0 -600L150 -750", TIMBER, 34))
                    + block(-30, -780, 60, 800, TIMBER, 8) + block(-200, -790, 400, 56, TIMBER, 8))
LANTERN = centred("lantern", 240, 400, line("M0 -200V20", STEEL, 7) + disc(0, 76, 116, YELLOW, opacity=.18)
                  + disc(0, 76, 80, YELLOW, opacity=.25) + block(-32, 34, 64, 84, "#ffec8a", 18, 4)
                  + path("M-44 40Q0 -14 44 40Z", STEEL) + rect(-38, 112, 76, 14, STEEL, 6))
BOULDER = prop("boulder", 210, 190, solid(polygon([(0, 70), (50, 0), (160, 0), (210, 60), (200, 190), (10, 190)], 34),
                                          "#a39bb3", "M36 70l28 -38h50") + line("M130 70l-18 36l26 26", "#7d7494", 6))
