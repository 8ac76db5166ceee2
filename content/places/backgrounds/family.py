"""Every background."""
from . import harbour, menus, quarry, site, snow, town

DEFAULT_FILE = "assets/levels/export/background/new_city/new_city.json"


def bake(out):
    for build in (harbour.build, town.build, site.build, quarry.build, snow.build, menus.home, menus.course,
                  menus.gallery):
        build().bake(out)
    out.json(DEFAULT_FILE, town.build().document())  # for a level that names no background
