"""The palettes as property-list levels: the blocks in white, and the wheels over three pages, each card a sprite of the
brick document where the shipped palette has it."""
from pieces.catalogue import all_pieces
from pieces.palettes import layout_elements
from pieces.tabs import NORMAL, TIRE

from .documents import look, physics
from .writer import write_scene

FOLDER = "assets/levels/blocks"
DOCUMENT = "blocks.pshs"
WHEEL_PAGES = 3


def bake(out):
    pieces = [piece for piece in all_pieces() if piece.in_palette]
    blocks = [piece for piece in pieces if piece.tab is NORMAL]
    out.text(f"{FOLDER}/layout1.plhs", _layout(blocks, NORMAL, "blocks"))
    wheels = [piece for piece in pieces if piece.tab is TIRE]
    per_page = -(-len(wheels) // WHEEL_PAGES)
    for page in range(WHEEL_PAGES):
        out.text(f"{FOLDER}/layout2_{page + 1}.plhs",
                 _layout(wheels[page * per_page:(page + 1) * per_page], TIRE, "equips"))


def _layout(pieces, tab, sheet):
    by_name = {piece.name: piece for piece in pieces}
    sprites = []
    for element in layout_elements(tab, pieces):
        picture = by_name[element["key"]].picture()
        scale = (element["width"] / picture.width, element["height"] / picture.height)
        sprites.append({"NodeType": "LHSprite", "UniqueName": element["key"], "SHSceneName": DOCUMENT,
                        "SHSheetName": sheet, "SHSpriteName": element["key"], "SheetImage": f"{sheet}.png",
                        "TextureProperties": look(position=(element["x"], element["y"]), scale=scale),
                        "PhysicProperties": physics(body_type=3)})
    return write_scene(sprites)
