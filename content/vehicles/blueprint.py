"""A vehicle as a list of pieces on the editor's grid."""
import json

from pieces.piece import EDITOR_SET, MACHINE_SET, THUMB_SET

# What a vehicle's files depend on, besides its pieces' names.
RESOURCES_USED = (EDITOR_SET, THUMB_SET, MACHINE_SET, "assets/levels/export/machines", "assets/images/components",
                  "assets/spine/shape/attachments",
                  "assets/images/pasters-", "assets/images/blocks_dictionary", "assets/block_colors_info")
# The renderer draws the pictures, so a change in how it draws them bakes them again.
CODE_USED = ("tools/bake_vehicle/*.cpp", "src/bricks/storage/*.cpp", "src/bricks/views/*.cpp",
             "src/bricks/building/piece_order.cpp", "src/bricks/tables/machines_list.cpp",
             "src/engine/render/*.cpp", "src/engine/render/gl/*")


class Blueprint:
    """Positions are grid cells of 67 x 50 units, x to the right and y UPWARDS from any origin; the bake centres the
    vehicle. A brick unit is 2 x 2 cells. Pieces are placed in the order given, and every method returns the blueprint.
    """

    def __init__(self):
        self.pieces = []

    def block(self, name, x, y):
        """A brick whose bottom-left corner is the grid point (x, y)."""
        return self._add(name, x, y)

    def wheel(self, name, x, y, scale=None):
        """A wheel or tread centred near (x, y): wheels snap to quarter cells. Its size is the toolbar's, or scaled."""
        return self._add(name, x, y, scale=scale)

    def wheels(self, name, xs, y, scale=None):
        for x in xs:
            self.wheel(name, x, y, scale)
        return self

    def sticker(self, name, x, y, scale=None, flip=False):
        """A sticker, baffle or machine centred on (x, y). A new sticker has scale 0.5, a machine 0.743."""
        return self._add(name, x, y, scale=scale, flip=flip)

    def _add(self, name, x, y, **options):
        self.pieces.append({"name": name, "at": [x, y], **{key: value for key, value in options.items() if value}})
        return self


def bake_vehicle(out, folder, blueprint):
    """In a tool family: fills `folder` with data.json, record.json, thumb.png and body.png.

    The bake fails, naming the piece, when one overlaps, leaves the screen or breaks a limit, or the vehicle cannot
    roll.
    """
    piece_list = folder.rsplit("/", 1)[-1] + ".json"
    out.tool(folder, "bake_vehicle", ["{resources}", f"{{inputs}}/{piece_list}", "{out}"],
             inputs={piece_list: json.dumps({"pieces": blueprint.pieces})}, uses=RESOURCES_USED, code=CODE_USED)
