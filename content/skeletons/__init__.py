"""The skeleton writer. docs/skeletons.md shows how to use it."""
from .animation import EASE, EASE_IN, EASE_OUT, STEPPED
from .skeleton import Skeleton

STICKER_FOLDER = "assets/spine/shape"
LEVEL_FOLDER = "assets/spine/shape2"
COMPONENT_FOLDER = "assets/images/components"
