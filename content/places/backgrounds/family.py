"""Every background."""
from . import harbour, menus, quarry, site, snow, town


def bake(out):
    for build in (town.build, site.build, harbour.build, quarry.build, snow.build, menus.home, menus.course, menus.gallery):
        build().bake(out)
