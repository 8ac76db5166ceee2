"""The corner button of screens built on the base scene, and its pressed face."""
from kit.buttons import NAVIGATE, button

BACK = "assets/images/scene/common/base_back"


def bake(out):
    out.picture(f"{BACK}.png", button(NAVIGATE, "left", 240))
    out.picture(f"{BACK}_hover.png", button(NAVIGATE, "left", 240, pressed=True))
