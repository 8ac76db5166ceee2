"""Stickers that move while the vehicle drives. Each one's setup pose is its piece's picture."""
from kit import YELLOW, Picture, wild_animals
from pieces.fittings import gauge_needle
from pieces.piece import STICKER_SCALE
from pieces.sets import characters, gadgets

from .. import STICKER_FOLDER, Skeleton

HIPPO_SKIN = "#b39ddb"


def _sticker(folder):
    skeleton = Skeleton(f"{STICKER_FOLDER}/{folder}", STICKER_SCALE)
    return skeleton, skeleton.animation("animation")


def hippo():
    """It waves, nods along, and shuts its eyes with delight."""
    skeleton, animation = _sticker("other/hippo")
    width, height, left, top = characters.BOX
    skeleton.slot("arm", skeleton.bone("arm", 34, 66),
                  Picture(98, 88, characters.waving_arm(YELLOW, HIPPO_SKIN), 16, 6))
    skeleton.slot("body", "root",
                  Picture(width, height, characters.torso(YELLOW, HIPPO_SKIN, characters.BIB), left, top))
    skeleton.slot("head", skeleton.bone("head", 0, 46),
                  {name: Picture.centred(128, 128, wild_animals.hippo(closed=closed))
                   for name, closed in (("head", False), ("head_happy", True))})
    animation.turn("arm", *((i * .3, -26 if i % 2 else 14) for i in range(9)))
    animation.turn("head", *((i * .6, 7 if i % 2 else -7) for i in range(5)))
    animation.show("head", (0, "head"), (1.5, "head_happy"), (2.1, "head"))
    return skeleton


def propeller():
    skeleton, animation = _sticker("other/airscrew2")
    skeleton.slot("blades", skeleton.bone("blades", 0, 0), Picture.centred(*gadgets.PROPELLER_BOX, gadgets.propeller()))
    animation.spin("blades", .6)
    return skeleton


def valve_pipe():
    skeleton, animation = _sticker("attachments/guang2")
    skeleton.slot("pipe", "root", Picture.centred(*gadgets.VALVE_PIPE_BOX, gadgets.valve_pipe(handwheel="")))
    skeleton.slot("valve", skeleton.bone("valve", *gadgets.VALVE_AT), Picture.centred(76, 76, gadgets.HANDWHEEL),
                  on_bone=True)
    animation.spin("valve", 1.8)
    return skeleton


def gauge_pipe():
    skeleton, animation = _sticker("attachments/guang3")
    skeleton.slot("pipe", "root", Picture.centred(*gadgets.GAUGE_PIPE_BOX, gadgets.gauge_pipe(needle=None)))
    x, y, radius = gadgets.GAUGE
    skeleton.slot("needle", skeleton.bone("needle", x, y), Picture.centred(60, 60, gauge_needle(radius)), on_bone=True)
    animation.turn("needle", (0, 0), (.5, -110), (.8, -70), (1, -85), (1.5, 55), (1.65, 35), (1.8, 55), (2.2, 0))
    return skeleton


def toys():
    return [hippo(), propeller(), valve_pipe(), gauge_pipe()]
