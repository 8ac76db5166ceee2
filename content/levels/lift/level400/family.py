"""The terraces of the building site. It adds lifts that carry the vehicle: a hoist that the up button raises, and a
platform that a crank winds up, whose light turns green at the top.

The builders have dug the site into the hill in three steps, and are having a party on the top one. Their balloons are
caught in the wires down below; then the hoist takes the vehicle up the first step, and the crank lift up the second,
where the party is waiting.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.lift import reaching
from levels.mini_games import pieces as games
from places import SITE
from props import BARREL, CONE, CRATE, GIRDER, digs
from scenes import GROUND_Y
from scenes.geometry import Corner

LENGTH = 14800
BALLOONS = 3300  # the gate
HOIST, CRANK_LIFT = 6200, 10200  # the left ends of the wells
STEP = 520
"""How high each step of the site is: as far as each lift takes the vehicle."""
GIVE_WAY = 20000
"""After which each lift goes up by itself, for a child who only holds the go pedal."""
MIDDLE, TOP = GROUND_Y - STEP, GROUND_Y - 2 * STEP


def wall_at(well):
    """The x of the step's wall, just past the lift's platform."""
    return well + games.art.DECK.width + 10


def lay_ground(level):
    hoist_wall, crank_wall = wall_at(HOIST), wall_at(CRANK_LIFT)
    level.ground([(level.left, GROUND_Y), Corner(hoist_wall, GROUND_Y), Corner(hoist_wall + 2, MIDDLE),
                  Corner(crank_wall, MIDDLE), Corner(crank_wall + 2, TOP), (level.right, TOP)])


def add_scenery(level):
    level.decorate(digs.SITE_CABIN, -700, 12900)
    level.decorate(digs.SITE_PIPES, 1500, 8700)
    level.decorate(digs.SITE_MIXER, 5200, 14200)
    level.decorate(CONE, 2200, 4500, 5600, 9300)
    level.decorate(BARREL, 800, 11900, 16000)
    level.decorate(CRATE, 4900, 8300, 13500)
    level.decorate(GIRDER, 2600, 9800)


def bake(out):
    level = GameLevel("lift/400", SITE, LENGTH)
    lay_ground(level)
    add_scenery(level)
    reaching.balloons(level, "balloons", BALLOONS).cheered_by("builder", BALLOONS + 450)
    games.elevator(level, HOIST, STEP, give_way=GIVE_WAY)
    games.lift_with_lights(level, CRANK_LIFT, STEP, give_way=GIVE_WAY)
    level.friend("dog", wall_at(HOIST) + 400)
    level.friend("cat", wall_at(CRANK_LIFT) + 450)
    level.on_finish.append(pieces.fireworks(level, level.above(LENGTH - 300, 800), level.above(LENGTH + 400, 900)))
    for left, right, count in ((600, 1900, 4), (4000, 5500, 4), (8200, 9700, 4), (12200, 13700, 5)):
        level.coins(left, right, count)
    level.bake(out)
