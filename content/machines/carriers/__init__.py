"""Vehicles that carry a machine."""
from vehicles import Blueprint

CELL_WIDTH, CELL_HEIGHT = 67, 50
EDITOR_SCALE = .743 * 2732 / 2048  # of a new machine sticker


def fit(blueprint, rig, x, y, colour="yellow", flip=False):
    """Adds the rig's sticker with the rig's origin on the grid point (x, y)."""
    left, top, right, bottom = rig.bounds()
    ahead, below = (left + right) / 2 * EDITOR_SCALE, (top + bottom) / 2 * EDITOR_SCALE
    return blueprint.sticker(rig.key.replace("white", colour), round(x + (-ahead if flip else ahead) / CELL_WIDTH, 3),
                             round(y - below / CELL_HEIGHT, 3), flip=flip)


def flatbed(rig, flip=False):
    """The usual test vehicle: an engine, a cab, and the machine on the deck in front."""
    truck = (Blueprint().block("blocks-block-tangerine-5", 0, 0).block("blocks-block-yellow-1", 0, 2)
             .block("blocks-head-yellow-1", 2, 2).wheels("equips-tire-1-3", (2.25, 9.75), -0.5))
    return fit(truck, rig, 9.4, 2, flip=flip)


def lorry(rig, flip=False):
    """For what rides behind the cab."""
    truck = (Blueprint().block("blocks-block-grey-5", 0, 0).block("blocks-block-grey-2", 12, 0)
             .block("blocks-head-red-1", 12, 2).wheels("equips-tire-1-3", (2.5, 13.25), -0.5))
    return fit(truck, rig, 5.2, 2, "tangerine", flip)
