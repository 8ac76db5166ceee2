"""What the driving game shows over a level: its controls, its popups and the level choice."""
from kit import Picture
from kit.buttons import NAVIGATE, button
from props.festive import bunting
from scenes import Scene

from . import controls, level_cells, popups

SCENE = "assets/images/scene"
GARLAND_LENGTH = 1366


def garlands():
    """Hangs along the top of the screen, however wide that is."""
    scene = Scene("gallery", file=f"{SCENE}/gallery/bg_layout.json")
    art = scene.art("garland", Picture(GARLAND_LENGTH, 250, bunting(0, 0, GARLAND_LENGTH, 12, 1.15)))
    for place in range(-2, 4):
        scene.sprite(art, (place + .5) * GARLAND_LENGTH, art.height / 2 - 10)
    return scene


def bake(out):
    for name, picture in controls.pictures().items():
        out.picture(f"{SCENE}/game/controller/{name}.png", picture)
    out.picture(f"{SCENE}/game/suoxiao.png", button(NAVIGATE, "zoom_out", 240))
    out.picture(f"{SCENE}/game/target.png", controls.marker())

    out.picture(f"{SCENE}/common/ui4-kuang.png", popups.frame())
    out.picture(f"{SCENE}/common/ui5-ding-1.png", popups.trophy())
    out.picture(f"{SCENE}/common/ui5-ding-2.png", popups.banner())
    out.picture(f"{SCENE}/common/ui5-kuang1-2.png", popups.road_tile())
    out.picture(f"{SCENE}/common/ui5-kuang1-2-mask.png", popups.window_mask())

    out.picture(f"{SCENE}/level_select/base.png", level_cells.base())
    for number in range(1, len(level_cells.POSTCARDS) + 1):
        out.picture(f"{SCENE}/level_select/{number}.png", level_cells.postcard(number))
    garlands().bake(out, sheet=False)
