"""Home time by the sea. It adds passengers: touch one with the floor of the platform to take it aboard, and bring it
where it belongs.

A kitten has climbed the tree by the harbour and cannot get down to its mother, and a chick has tumbled out of its bird
house onto the wall below. Once both are home, the lights along the promenade come on for the evening.
"""
from levels import GameLevel
from levels.lift import art, reaching
from places import HARBOUR
from props import docks, seaside
from scenes import GROUND_Y

LENGTH = 12800
KITTEN, CHICK, LIGHTS = 3700, 7400, 10900  # the gates


def add_scenery(level):
    level.decorate(seaside.HUTS[0], -800, 6100)
    level.decorate(seaside.HUTS[1], 1500, 9300)
    level.decorate(seaside.PALM, (600, .8), 5000, (8700, 1.1), 13900)
    level.decorate(seaside.PARASOLS[0], 2300, 12100)
    level.decorate(docks.BOLLARD, 2800, 5600, 9800)
    level.decorate(docks.LIFE_RING, 6300, 11700)
    level.decorate(seaside.SANDCASTLE, 13400)


def bake(out):
    level = GameLevel("lift/200", HARBOUR, LENGTH)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    add_scenery(level)
    kitten = reaching.fetch_down(level, "kitten", KITTEN, art.KITTEN, (art.TREE, art.TREE_PERCH), home=KITTEN + 700,
                                 greeter=art.MOTHER_CAT, lesson=True)
    kitten.cheered_by("rabbit", KITTEN + 1300)
    reaching.fetch_up(level, "chick", CHICK, art.CHICK, (art.LOW_WALL, art.LOW_WALL_HEIGHT), art.BIRD_HOUSE,
                      art.BIRD_HOUSE_LEDGE).cheered_by("cat", CHICK + 500)
    reaching.lights(level, "lights", LIGHTS).cheered_by("dog", LIGHTS + 450)
    for left, right, count in ((600, 1900, 4), (4900, 6200, 4), (8400, 9600, 4), (11500, 12400, 5)):
        level.coins(left, right, count)
    level.bake(out)
