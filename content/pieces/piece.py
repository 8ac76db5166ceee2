"""The description of a piece, and the two usual ways to make one."""
from dataclasses import dataclass
from functools import cached_property
from typing import Callable

from kit import OUTLINE, Picture, at
from kit.tinting import tint_layers

from .tabs import DECO, Tab

EDITOR_SET = "assets/images/scene/draw/blocks"
THUMB_SET = "assets/levels/blocks/images"
MACHINE_SET = "assets/levels/godot/machines"

UNIT_WIDTH, UNIT_HEIGHT = 136, 102  # one brick unit
HEADROOM = 18  # above a brick's units, for studs; without it the app would count a tall brick one row short
STICKER_SCALE = 1.5  # a new sticker shows at two thirds of its picture, so this puts it on the bricks' scale


@dataclass
class Piece:
    """A piece whose name has "white" as its third field comes in all its tab's colours; any other in its own only."""
    name: str
    tab: Tab
    picture_in: Callable[[str], Picture]  # takes the paint, which a piece with colours of its own ignores
    behind_wheel: Picture | None = None  # a baffle's wheel well, the size of its picture
    in_palette: bool = True  # false for a piece that only older vehicles use

    @property
    def is_colored(self):
        return self.name.split("-")[2] == "white"

    @property
    def is_layered(self):
        """Whether the app tints it. Stripes are stretched as single pictures, so each colour has its own."""
        return self.is_colored and self.tab is not DECO

    @property
    def folders(self):
        """Where the app looks for its pictures, the editor's first."""
        directory = "blocks" if self.name.startswith(("equips-window", "equips-light")) else self.name.split("-")[0]
        machine_folders = [MACHINE_SET] if self.name.startswith("pasters-machine") else []
        return [f"{EDITOR_SET}/{directory}", f"{THUMB_SET}/{directory}", *machine_folders]

    def name_in(self, color):
        return self.name.replace("-white-", f"-{color}-")

    def picture(self, color="white"):
        """The whole piece as it looks in a colour of its tab."""
        front = self.picture_in(self.tab.paints.get(color))
        if not self.behind_wheel:
            return front
        return Picture(front.width, front.height, self.behind_wheel.placed(0, 0) + front.placed(0, 0))

    @cached_property
    def layers(self):
        """(image name, layer string, Picture) from the lowest up. All are the size of the whole piece."""
        shape, details = tint_layers(self.picture_in)
        if self.behind_wheel:
            return [("well", "well", self.behind_wheel), ("shape", "shape;top=1", shape),
                    ("details", "details", details)]
        return [("shape", "shape", shape), ("details", "details", details)]


def _painted(drawing, paint):
    return drawing(paint) if callable(drawing) else drawing


def brick(name, tab, columns, rows, drawing):
    """A piece on the grid. `drawing` (or `drawing(paint)`) fills whole units, from (0, 0) at their top left."""
    width, height = columns * UNIT_WIDTH, rows * UNIT_HEIGHT
    inset = (1 - OUTLINE / width, 1 - OUTLINE / height)  # keeps the outer half of the outline in the picture
    return Piece(name, tab, lambda paint: Picture(
        width, height + HEADROOM, at(OUTLINE / 2, HEADROOM + OUTLINE / 2, _painted(drawing, paint), inset)))


def sticker(name, tab, box, drawing, **options):
    """A free piece, drawn on the bricks' scale. `box` is (width, height) round the origin, or with (left, top) too."""
    return Piece(name, tab, lambda paint: sticker_picture(box, _painted(drawing, paint)), **options)


def sticker_picture(box, body):
    width, height, *corner = box
    return Picture(width, height, body, *(corner or (-width / 2, -height / 2))).scaled(STICKER_SCALE)
