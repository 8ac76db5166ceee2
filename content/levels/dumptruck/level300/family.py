"""The new house. It adds the see-saw: the load is carried over it without a ring to help.

On the building site a new house is going up. The builder wants gravel for its footings and sand for the mixer,
and the garden of the house next door, finished last week, wants soil.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.dumptruck import tipping
from places import SITE
from props import CONE, digs, street

LENGTH = 18000
FOOTINGS, MIXER, GARDEN = 5000, 11400, 16200  # the gates
SEE_SAW_BEFORE = 3300
"""From the mixer's gate: the see-saw, between its hopper and the gate."""
MIXER_HOPPER_BEFORE = 5200
HUMP_HEIGHT = 160


def add_scenery(level):
    level.decorate(digs.SITE_CABIN, -800, 9800)
    level.decorate(digs.SITE_PIPES, 1000, 13700)
    level.decorate(digs.SITE_MIXER, MIXER + 400)
    level.decorate(street.HOUSES[1], GARDEN - 700, 18900)
    level.decorate(street.TREE, (GARDEN + 1200, .9))
    level.decorate(CONE, 1300, 6000, 12400)


def bake(out):
    level = GameLevel("dumptruck/300", SITE, LENGTH)
    tipping.lay_ground(level, HUMP_HEIGHT, FOOTINGS, GARDEN)
    level.let_hop()
    add_scenery(level)
    tipping.plot(level, "footings", FOOTINGS).cheered_by("builder", FOOTINGS + 700)
    tipping.plot(level, "mixer", MIXER, kind="sand", hopper_before=MIXER_HOPPER_BEFORE).cheered_by("engineer",
                                                                                                    MIXER + 700)
    pieces.see_saw(level, MIXER - SEE_SAW_BEFORE)
    tipping.flower_bed(level, "garden", GARDEN).cheered_by("bear", GARDEN + 700)
    for left, right, count in ((300, 1000, 3), (2500, 3100, 3), (5500, 5800, 2), (9200, 9800, 3), (11800, 12400, 3),
                               (16600, 17400, 3)):
        level.coins(left, right, count)
    level.bake(out)
