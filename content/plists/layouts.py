"""The palettes as property-list levels: the blocks in white, and the wheels over three pages, each card a sprite of the
brick document where the shipped palette has it. Beside them a brick layout: a little house of coloured blocks."""
from pieces.catalogue import all_pieces
from pieces.palettes import layout_elements
from pieces.tabs import NORMAL, TIRE

from .documents import look, physics
from .writer import write_scene

FOLDER = "assets/levels/blocks"
BRICKS_FOLDER = "assets/levels/bricks"
DOCUMENT = "blocks.pshs"
WHEEL_PAGES = 3
ROW_PITCH = 102  # a block's height without its studs: the next row sits on them
# The house, bottom row first: (block, colour, left edge in blocks of one stud's width).
HOUSE = [
    [("blocks-block-white-2", "red", 0), ("blocks-block-white-2", "red", 2)],
    [("blocks-block-white-1", "yellow", 0), ("blocks-block-white-1", "blue", 1), ("blocks-block-white-1", "blue", 2),
     ("blocks-block-white-1", "yellow", 3)],
    [("blocks-block-white-4", "green", 0)],
    [("blocks-block-white-2", "tangerine", 1)],
]


def bake(out):
    pieces = [piece for piece in all_pieces() if piece.in_palette]
    blocks = [piece for piece in pieces if piece.tab is NORMAL]
    out.text(f"{FOLDER}/layout1.plhs", _layout(blocks, NORMAL, "blocks"))
    wheels = [piece for piece in pieces if piece.tab is TIRE]
    per_page = -(-len(wheels) // WHEEL_PAGES)
    for page in range(WHEEL_PAGES):
        out.text(f"{FOLDER}/layout2_{page + 1}.plhs",
                 _layout(wheels[page * per_page:(page + 1) * per_page], TIRE, "equips"))
    out.text(f"{BRICKS_FOLDER}/layout1.plhs", _house({piece.name: piece for piece in blocks}))


def _house(by_name):
    """The blocks of the brick document in their colours' sheets, stacked on the studs of the row below, each with the
    document's body for when the layout is loaded with physics."""
    unit = by_name["blocks-block-white-1"].picture().width
    sprites = []
    for row, blocks in enumerate(HOUSE):
        for name, color, left in blocks:
            piece = by_name[name]
            picture = piece.picture(color)
            key = piece.name_in(color)
            sheet = "blocks" if color == "white" else f"blocks_{color}"
            centre = (left * unit + picture.width / 2, 600 - row * ROW_PITCH - picture.height / 2)
            sprites.append({"NodeType": "LHSprite", "UniqueName": f"{key}-{row}-{left}", "SHSceneName": DOCUMENT,
                            "SHSheetName": sheet, "SHSpriteName": key, "SheetImage": f"{sheet}.png",
                            "TextureProperties": look(position=centre),
                            "PhysicProperties": physics(handled_by_document=True)})
    return write_scene(sprites)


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
