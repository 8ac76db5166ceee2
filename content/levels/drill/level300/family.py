"""The new park. It puts both together: wells for water, and holes in the right places.

The builders have finished the new flats and are making a park beside them, but the fountain is dry, there are no trees
yet and the pond has no water. The drill finds the water, bores the holes for two young trees, and the ducks move in.
"""
from levels import GameLevel
from levels.drill import wells
from places import SITE
from props import CONE, digs, street

LENGTH = 14600
FOUNTAIN, TREES, POND = 3600, 7900, 12100  # the gates


def add_scenery(level):
    level.decorate(digs.SITE_CABIN, -800, 6300)
    level.decorate(digs.SITE_PIPES, 1400, 10000)
    level.decorate(digs.SITE_MIXER, 5600, 14100)
    level.decorate(street.HOUSES[0], 16000)
    level.decorate(street.BENCH, 9700, 13900)
    level.decorate(CONE, 900, 1900, 6000, 10300)


def bake(out):
    level = GameLevel("drill/300", SITE, LENGTH)
    wells.lay_ground(level, FOUNTAIN, TREES, POND)
    add_scenery(level)
    wells.fountain(level, "fountain", FOUNTAIN).cheered_by("builder", FOUNTAIN + 2050)
    wells.planting(level, "trees", TREES, 2).cheered_by("engineer", TREES + 2050)
    wells.pond(level, "pond", POND).cheered_by("cat", POND + 2050)
    for left, right, count in ((500, 1700, 4), (5000, 6200, 4), (9400, 10400, 4), (13600 + 200, 14400, 5)):
        level.coins(left, right, count)
    level.bake(out)
