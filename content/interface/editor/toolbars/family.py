"""The editor's toolbars, panels and buttons."""
from . import backdrops, controls, tabs


def bake(out):
    backdrops.write(out)
    tabs.write(out)
    controls.write(out)
