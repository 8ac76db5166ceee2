"""A rainy day. No ship may sail until the lighthouse shines again.

In the rain the catch goes onto the belt, a rope bridge leads out to the point, and the tower crane rebuilds the
lighthouse. Then the sky clears, and the steamer sets out under a rainbow.
"""
import jobs
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane import plant
from levels.crane.art import loads, sites
from levels.crane.hauling import ZOOM, feed_belt
from places import HARBOUR
from props import creatures, docks, seaside
from scenes import GROUND_Y, do

LENGTH = 18500
INLET, SEA = (5200, 6600), (11700, 16900)
TOWER_X = 8400


def add_scenery(level):
    level.decorate(docks.WAREHOUSE, (-400, .9))
    level.decorate(docks.ANCHOR, (1350, .8), (17400, .8))
    level.decorate(docks.BOLLARD, 4900, 6900, 11550, 17050)
    level.decorate(docks.LIFE_RING, 4650, 11300)
    level.decorate(creatures.SEAL, (7200, .7))
    level.decorate(seaside.HUTS[1], 19900)


def add_clouds(level):
    """Low over the docks, and high over the crane. Returns the action that sends them away."""
    spots = [(x, 900 + x % 7 * 14, 1.5) for x in range(-1500, 6000, 620)]
    spots += [(x, 2300 + x % 7 * 30, 3) for x in range(6200, 13500, 1150)]
    clouds = [level.scenery.sprite(sites.RAIN_CLOUDS[index % 3], x, GROUND_Y - lift, scale=scale)
              for index, (x, lift, scale) in enumerate(spots)]
    return do.let(targets=clouds, order=[do.disappear()])


def cross_inlet(level):
    surface = pieces.pool(level, *INLET)
    pieces.leaper(level, creatures.FISH, sum(INLET) / 2, surface, 420, 2.4)
    jobs.rope_bridge(level, *INLET)
    for x in (5500, 5900, 6300):
        level.coin(x, GROUND_Y - 120)


def rebuild_lighthouse(level):
    plot = TOWER_X + plant.BUILDING_PLOT
    clear_sky = add_clouds(level)
    rainbow = level.scenery.sprite(sites.RAINBOW, sum(SEA) / 2, GROUND_Y - 330, scale=1.5, hidden=True)
    rays = level.scenery.sprite(sites.LAMP_RAYS, *level.above(plot, sites.LIGHTHOUSE_FOOT + 410), hidden=True)
    level.decorate(sites.LIGHTHOUSE, plot)
    job = plant.tower_crane(level, TOWER_X, sites.LIGHTHOUSE_FOOT,
                            [("shaft", loads.LIGHTHOUSE_MIDDLE), ("beacon", loads.LANTERN)])
    job.then(do.let(targets=[rays, rainbow], order=[do.prop(visible=True)]), do.weather(name="rain", play=False),
             clear_sky)
    job.cheered_by("engineer", plot - 520).cheered_by("rabbit", plot + 520)


def sail_home(level):
    surface = plant.ship(level, *SEA)
    pieces.afloat(level, seaside.BUOY, 14000, surface, 70)
    pieces.leaper(level, creatures.DOLPHIN, 14700, surface, 720)
    pieces.afloat(level, docks.SAILING_BOAT, 15800, surface, 130)
    for x in range(13900, 16401, 500):
        level.coin(x, GROUND_Y - 170)


def bake(out):
    level = GameLevel("crane/500", HARBOUR, LENGTH, zoom=ZOOM)
    for left, right in ((level.left, INLET[0]), (INLET[1], SEA[0]), (SEA[1], level.right)):
        level.ground([(left, GROUND_Y), (right, GROUND_Y)])
    level.on_ready.append(do.weather(name="rain", play=True))
    add_scenery(level)
    catch = feed_belt(level, "catch", loads.FISH_BOX, 2000, 2850, sites.FISH_WORKS, creatures.FISH)
    catch.cheered_by("cat", 2600).opens_gate(3950)
    cross_inlet(level)
    rebuild_lighthouse(level)
    sail_home(level)
    for left, right, count in ((700, 1400, 3), (8700, 11100, 5)):
        level.coins(left, right, count)
    level.bake(out)
