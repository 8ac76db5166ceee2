"""The lift levels' pictures: what hangs over the road, and who waits up high to be fetched."""
from kit import (BLUE, BROWN, CREAM, GREEN, ORANGE, PINK, RED, SILVER, STEEL, WHITE, YELLOW, Picture, at, ball, block,
                 dark, disc, ellipse, faces, flat, light, line, path, polygon, solid, tube)
from props.festive import PARTY_COLOURS, party_balloon
from scenes import Shelf

SHELF = Shelf("reaching")

SPAN = 1300
"""How far apart the two posts of what hangs over the road stand."""
WIRE_HEIGHT = 800
"""How high the wire between them hangs at its lowest."""
POST_HEIGHT = 960
GLASS_OFF = "#a7b1c9"


def _post(x):
    return (block(x - 26, -POST_HEIGHT, 52, POST_HEIGHT + 10, STEEL, 20)
            + block(x - 46, -POST_HEIGHT - 30, 92, 44, SILVER, 16) + block(x - 60, -30, 120, 40, dark(STEEL, .2), 14))


def _sag(share):
    """The wire's height over the ground at a share of the span, 0 at one post and 1 at the other."""
    return WIRE_HEIGHT + 140 * (2 * share - 1) ** 2


def _wire():
    return line(f"M{-SPAN / 2} {-_sag(0)}Q0 {-WIRE_HEIGHT * 2 + _sag(0)} {SPAN / 2} {-_sag(1)}", dark(STEEL, .3), 9)


def _bulbs(lit):
    body = ""
    for i in range(9):
        share = (i + .5) / 9
        x, y = -SPAN / 2 + SPAN * share, -_sag(share)
        colour = PARTY_COLOURS[i % len(PARTY_COLOURS)] if lit else GLASS_OFF
        glow = disc(x, y + 56, 74, light(colour, .3), opacity=.45) if lit else ""
        body += (glow + block(x - 16, y - 4, 32, 30, SILVER, 8, 4)
                 + solid(f"M{x} {y + 22}c40 10 44 70 0 92c-44 -22 -40 -82 0 -92Z", colour, foot=0, edge=5,
                         shine=f"M{x - 12} {y + 46}q2 -10 8 -14"))
    return body


def _garland(lit):
    if lit:
        return Picture(SPAN + 200, POST_HEIGHT + 60, _bulbs(True), -SPAN / 2 - 100, -POST_HEIGHT - 60)
    return Picture(SPAN + 200, POST_HEIGHT + 60, _post(-SPAN / 2) + _post(SPAN / 2) + _wire() + _bulbs(False),
                   -SPAN / 2 - 100, -POST_HEIGHT - 60)


GARLAND = SHELF.add("garland", _garland(False))
LIT_GARLAND = SHELF.add("lit-garland", _garland(True))
"""Both stand on the ground; the lit bulbs lie over the dark ones."""

WIRES = SHELF.add("wires", Picture(SPAN + 200, POST_HEIGHT + 60, _post(-SPAN / 2) + _post(SPAN / 2) + _wire(),
                                   -SPAN / 2 - 100, -POST_HEIGHT - 60))


def _bunch():
    """Caught by their strings, which meet at the origin."""
    return "".join(at(0, 0, party_balloon(colour, 150 + 30 * (i % 2)), 1.1, angle)
                   for i, (colour, angle) in enumerate(zip((RED, YELLOW, BLUE, GREEN, PINK), (-34, -16, 0, 16, 34))))


BALLOONS = SHELF.add("balloon-bunch", Picture(520, 420, _bunch(), -260, -400))


def _bell():
    """Hanging from the origin."""
    shape = "M-90 150Q-96 40 -50 20Q0 -6 50 20Q96 40 90 150Q110 162 110 176H-110Q-110 162 -90 150Z"
    return (block(-18, 0, 36, 34, STEEL, 10, 4) + solid(shape, YELLOW, "M-52 60Q-50 40 -30 32")
            + ball(0, 186, 26, dark(YELLOW, .3), 5))


BELL = SHELF.add("bell", Picture(240, 240, _bell(), -120, -14))


def _bell_arch():
    """Three bells hang in it, from hooks at 380 over the middle of its span."""
    top = -WIRE_HEIGHT - 200
    beam = block(-SPAN / 2 - 70, top, SPAN + 140, 90, RED, 24, inside=line(f"M{-SPAN / 2} {top + 45}H{SPAN / 2}",
                                                                              dark(RED, .15), 10))
    roof = solid(polygon([(-SPAN / 2 - 110, top + 4), (0, top - 220), (SPAN / 2 + 110, top + 4)], 26), BLUE,
                 "M-300 -1100L-60 -1200")
    posts = "".join(block(x - 40, top + 60, 80, -top - 50, CREAM, 24) + block(x - 64, -36, 128, 46, dark(CREAM, .2))
                    for x in (-SPAN / 2, SPAN / 2))
    hooks = "".join(tube(f"M{x} {top + 80}V{-WIRE_HEIGHT + 70}", STEEL, 10, 4) for x in (-380, 0, 380))
    return Picture(SPAN + 260, WIRE_HEIGHT + 480, roof + posts + beam + hooks, -SPAN / 2 - 130, -WIRE_HEIGHT - 460)


BELL_ARCH = SHELF.add("bell-arch", _bell_arch())


def _tree(branch, reach):
    """A tree with one long branch out to the left at `branch` over the ground, as far as `reach` from its trunk."""
    crown = "".join(ball(x, y, radius, GREEN) for x, y, radius in
                    ((-160, -branch - 340, 140), (170, -branch - 280, 160), (0, -branch - 390, 190),
                     (0, -branch - 240, 150), (-reach - 20, -branch - 30, 60), (-reach / 2, -branch - 120, 110)))
    apples = "".join(ball(x, y, 20, RED, 4) for x, y in ((-180, -branch - 330), (-30, -branch - 430),
                                                         (170, -branch - 240), (-reach / 2 + 30, -branch - 90)))
    return (tube(f"M0 {-branch + 170}Q-90 {-branch + 22} -220 {-branch + 22}H{-reach}", BROWN, 30)
            + block(-48, -branch - 170, 96, branch + 190, BROWN, 24) + crown + apples)


TREE_BRANCH, TREE_REACH = 520, 900
TREE = SHELF.add("tree", Picture(1420, 1100, _tree(TREE_BRANCH, TREE_REACH), -1070, -1090))
"""Stands on the ground; its branch reaches out to the left of its trunk."""
TREE_PERCH = 440
"""How far to the left of the picture's middle one sits on the branch."""


def _cat(colour=ORANGE):
    """Sitting on the origin."""
    return (tube("M36 -14Q92 -20 78 -84", colour, 16, 4) + solid("M-44 0Q-56 -96 0 -100Q56 -96 44 0Z", colour, edge=4)
            + "".join(ball(x, -10, 15, light(colour, .5), 4) for x in (-19, 19)) + at(0, -122, faces.cat(colour), .85))


KITTEN = SHELF.add("kitten", Picture(200, 240, _cat(), -100, -230))
MOTHER_CAT = SHELF.add("mother-cat", Picture(300, 340, at(0, 0, _cat(), 1.4), -150, -330))


def _chick():
    """A fluffy chick, standing on the origin."""
    feet = line("M-20 0v-20M20 0v-20", ORANGE, 8)
    body = solid("M-60 -20Q-70 -120 0 -126Q70 -120 60 -20Q50 4 0 4Q-50 4 -60 -20Z", YELLOW,
                 "M-40 -90Q-30 -108 -10 -112")
    wing = flat("M30 -70q34 6 30 40q-30 -4 -30 -40Z", dark(YELLOW, .12), 4)
    face = (disc(-20, -86, 8, dark(BROWN, .5)) + disc(20, -86, 8, dark(BROWN, .5))
            + flat("M-14 -70L14 -70L0 -52Z", ORANGE, 4))
    return feet + body + wing + face


CHICK = SHELF.add("chick", Picture(180, 180, _chick(), -90, -160))


def _nest():
    twigs = "".join(line(f"M{x} -30q40 -30 80 0", dark(BROWN, .2), 8) for x in range(-120, 60, 50))
    return solid("M-150 -50Q-150 10 0 14Q150 10 150 -50Q80 -30 0 -30Q-80 -30 -150 -50Z", BROWN, foot=0,
                 inside=twigs)


NEST = SHELF.add("nest", Picture(330, 90, _nest(), -165, -70))


BIRD_HOUSE_LEDGE = 640
"""The height of the bird house's floor, where the chick sits once it is home."""


def _bird_house():
    """On a pole, standing on the origin."""
    floor = -BIRD_HOUSE_LEDGE
    house = (block(-130, floor - 230, 260, 240, CREAM, 20, inside=disc(0, floor - 140, 40, dark(CREAM, .55)))
             + solid(polygon([(-170, floor - 224), (0, floor - 370), (170, floor - 224)], 18), RED)
             + block(-150, floor - 6, 300, 30, BROWN, 10))
    pole = block(-26, floor + 20, 52, -floor - 10, SILVER, 16) + block(-80, -30, 160, 40, STEEL, 14)
    return pole + house


BIRD_HOUSE = SHELF.add("bird-house", Picture(380, BIRD_HOUSE_LEDGE + 400, _bird_house(), -190,
                                             -BIRD_HOUSE_LEDGE - 390))
LOW_WALL_HEIGHT = 360


def _low_wall():
    bricks = "".join(line(f"M-200 {y}H200", dark("#e2795f", .2), 6) for y in range(-310, 0, 60))
    return (block(-200, -LOW_WALL_HEIGHT + 20, 400, LOW_WALL_HEIGHT - 10, "#e2795f", 12, inside=bricks)
            + block(-220, -LOW_WALL_HEIGHT, 440, 40, SILVER, 12))


LOW_WALL = SHELF.add("low-wall", Picture(460, LOW_WALL_HEIGHT + 20, _low_wall(), -230, -LOW_WALL_HEIGHT - 10))
