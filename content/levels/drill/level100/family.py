"""The dry summer. It teaches one thing: stop at the gate, and hold the drill's control down until water comes.

It has not rained in the canyon for weeks. The ducks' pond is dry, the flowers droop and the fountain in the village
square has run out. There is water under the road, and each well brings something back to life.
"""
from levels import GameLevel
from levels.drill import wells
from places import QUARRY
from props import CONE, mine, seaside

LENGTH = 13800
POND, FLOWERS, FOUNTAIN = 3600, 7600, 11400  # the gates


def add_scenery(level):
    level.decorate(mine.CACTUS, -700, (1200, .8), 5600, (5900, .9), 9700, 13300, 15200)
    level.decorate(mine.ROCK, (-1500, 1.4), 600, (1900, .8), 9200, (12900, 1.2))
    level.decorate(seaside.PALM, (8900, .9), 14300)
    level.decorate(CONE, 2000, 6000, 9800)


def bake(out):
    level = GameLevel("drill/100", QUARRY, LENGTH)
    wells.lay_ground(level, POND, FLOWERS, FOUNTAIN)
    add_scenery(level)
    wells.pond(level, "pond", POND, lesson=True).cheered_by("builder", POND + 2050)
    wells.flowers(level, "flowers", FLOWERS, lesson=True).cheered_by("rabbit", FLOWERS + 2100)
    wells.fountain(level, "fountain", FOUNTAIN, lesson=True).cheered_by("cat", FOUNTAIN + 2050)
    for left, right, count in ((500, 1700, 4), (5000, 6000, 4), (8700, 9700, 4), (12300, 13300, 5)):
        level.coins(left, right, count)
    level.bake(out)
