"""The property-list files that the app reads: the brick document and a sampler scene with a document of its own."""
from kit import BLUE, GREEN, ORANGE, RED, SAND, SILVER, STEEL, YELLOW, Picture, ball, block
from pieces.catalogue import all_pieces
from pieces.paints import MAIN_PAINTS

from .documents import SpriteDocument, box_fixture, circle_fixture, physics, polygon_fixture
from . import imported_levels, layouts, road_level
from .sampler import sampler_scene

BLOCKS = "assets/levels/blocks/sprites/blocks.pshs"
SAMPLER_DOCUMENT = "assets/levels/sprites/sampler.pshs"
SAMPLER_SCENE = "assets/levels/sampler.plhs"


def bake(out):
    _brick_document().bake(out)
    _sampler_document().bake(out)
    out.text(SAMPLER_SCENE, sampler_scene())
    road_level.bake(out)
    layouts.bake(out)
    imported_levels.bake(out)


def _brick_document():
    """Sheets named as the palette icons ask for them: a block's directory, with "_" and its colour unless white."""
    pieces = [piece for piece in all_pieces() if piece.in_palette]
    blocks = [piece for piece in pieces if piece.tab.category == "blocks/normal"]
    document = SpriteDocument(BLOCKS)
    document.add_sheet("blocks", {piece.name: _with_box(piece.picture()) for piece in blocks})
    for color in MAIN_PAINTS:
        if color != "white":
            document.add_sheet(f"blocks_{color}",
                               {piece.name_in(color): _with_box(piece.picture(color)) for piece in blocks})
    document.add_sheet("equips", {piece.name: piece.picture() for piece in pieces if piece.tab.category == "equips/tire"})
    document.add_sheet("pasters", {piece.name: piece.picture() for piece in pieces
                                   if piece.tab.category == "pasters/logo"})
    return document


def _with_box(picture):
    return picture, physics(fixtures=[box_fixture(picture.width, picture.height)])


def _sampler_document():
    crate = Picture(80, 80, block(4, 4, 72, 72, ORANGE))
    plank = Picture(240, 40, block(2, 2, 236, 36, SAND, radius=10))
    wheel = Picture(64, 64, ball(32, 32, 28, STEEL))
    ramp = Picture(120, 120, block(4, 4, 112, 112, GREEN))
    document = SpriteDocument(SAMPLER_DOCUMENT)
    document.add_sheet("props", {
        "crate": (crate, physics(fixtures=[box_fixture(80, 80, density=1.0)])),
        "plank": (plank, physics(body_type=0, fixtures=[box_fixture(240, 40, name="deck", tag=4)])),
        "wheel": (wheel, physics(fixtures=[circle_fixture(64, name="tyre", tag=7, friction=1.0)])),
        "ramp": (ramp, physics(body_type=0, fixtures=[
            polygon_fixture([[(-60, -60), (60, -60), (-60, 60)]], name="slope", tag=2),
            box_fixture(40, 20, name="foot", offset=(0, 50), mask=255)])),
    })
    document.add_sheet("lamp", {f"lamp_{n}": Picture(48, 48, ball(24, 24, 20, color))
                                for n, color in enumerate((RED, YELLOW, BLUE, SILVER), start=1)})
    document.animation("blink", "lamp", [("lamp_1", 1, {"sound": "tick", "step": 1}), "lamp_2", ("lamp_3", 2)],
                       delay=0.1, repetitions=3, restore=True)
    document.animation("glow", "lamp", ["lamp_4", "lamp_1"], delay=0.05, loop=True)
    return document
