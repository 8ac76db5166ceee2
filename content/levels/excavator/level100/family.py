"""A rainy day on the building site. It adds water.

The rain has brought down landslides: dig the bear out of one, and the site hut out of another. Fetch the builder's
tools out of the mud, and unblock the tank so that the ducks' pond fills. Then the rain stops, under a rainbow.
"""
from dataclasses import replace

from kit import BLUE, light
from levels.excavator import LEDGE_Y, DigLevel, Event, bury, cheer, dig_down, dig_through, dig_up, pit_gap, show
from levels.excavator.digs import WETTED
from levels.set_pieces import burst
from places import SITE, soils
from props import BARREL, CONE, creatures, digs, gadgets, street
from scenes import GROUND_Y, box, do, polygon, static

MUDDY_SITE = replace(SITE, loose=soils.LOOSE_EARTH, mud="#8d5632")
LENGTH = 16500
RAIN_X, LANDSLIDE_X, TOOLBOX_X, HUT_X, POND_X = 700, 2900, 5400, 9000, 13100
POND = POND_X + 40, POND_X + 800
POND_DEPTH = 320
TANK_X = POND_X + 810
WATER = "#3aa8f5"


def add_rain(level):
    """Returns the actions that stop it."""
    level.zone(RAIN_X).on_vehicle(do.weather(name="rain", play=True),
                                  do.audio(name="car_weather_rain", loops=-1, fadein=1500))
    for x in (1500, 4300, 7000, 12250):
        level.front.sprite(street.PUDDLE, *level.above(x, -20), scale=.6)
        level.zone(x).on_vehicle(do.audio(name="car_splash"),
                                 burst(level, gadgets.DROP, *level.above(x), reach=300, tints=[light(BLUE)]))
    spots = [(x, GROUND_Y - 880 + index % 2 * 90)
             for index, x in enumerate(range(RAIN_X + 500, POND_X + 1600, 760))]
    clouds = [level.mover(creatures.RAIN_CLOUD, [(x, y), (x + 500, y - 700)], 2.5, layer=level.scenery)
              for x, y in spots]
    return [[[do.path(target=cloud), do.disappear(target=cloud, delay=2400)] for cloud in clouds],
            do.weather(name="rain", play=False), do.audio(name="car_weather_rain", stop=True, fadeout=1500)]


def add_landslide(level):
    """Only the bear's head looks out."""
    bear = level.friend("bear", LANDSLIDE_X + 540, flip=True, greets=False)
    slide = dig_through(level, "landslide", LANDSLIDE_X, 1500, 640)
    slide.then(cheer(bear), do.audio(name="car_g_ok"), level.stars(*bear.at))
    for shift, lift in ((-480, 120), (-260, 150), (-60, 480), (140, 480), (330, 130)):
        level.coin(LANDSLIDE_X + shift, GROUND_Y - lift)


def add_toolbox(level):
    builder = level.friend("builder", TOOLBOX_X + 1150, flip=True, greets=False)
    pit = dig_down(level, "mud_pit", TOOLBOX_X)
    _, found = bury(level, pit, digs.TOOLBOX, (TOOLBOX_X + 230, GROUND_Y + 160),
                    (TOOLBOX_X + 940, GROUND_Y - 62), height=400)
    found.then(cheer(builder), do.audio(name="car_g_ok"), delay=1000)


def add_hut(level):
    level.decorate(digs.SITE_CABIN, HUT_X - 60)
    engineer = level.friend("engineer", HUT_X + 430, flip=True, greets=False)
    slide = dig_through(level, "hut_slide", HUT_X, 1700, 700)
    slide.then(cheer(engineer), do.audio(name="car_g_ok"), level.stars(*engineer.at))
    for shift, lift in ((-400, 130), (0, 520), (250, 150)):
        level.coin(HUT_X + shift, GROUND_Y - lift)


def add_tank(level):
    """Water that stands behind the heap, and a lining that leads all of it into the pond."""
    left, right = POND
    level.scenery.sprite(digs.TANK, TANK_X, GROUND_Y - digs.TANK.height / 2)
    end = TANK_X + digs.TANK_WIDTH / 2 - 20
    spout = polygon([(POND_X + 330, LEDGE_Y + 2), (end, LEDGE_Y - 16), (end, LEDGE_Y - 600), (end + 80, LEDGE_Y - 600),
                     (end + 80, LEDGE_Y + 60), (POND_X + 330, LEDGE_Y + 60)])
    basin = (box(left - 42, GROUND_Y - 200, 100, 1200), box(right + 42, GROUND_Y + 80, 100, 640),
             box((left + right) / 2, GROUND_Y + POND_DEPTH + 50, right - left + 100, 100))
    level.behind.part("lining", (POND_X, GROUND_Y), static(spout, *basin, category=WETTED, friction=0))
    level.behind.mark(end - 310, LEDGE_Y - 130, (590, 190)).on_load(
        do.waterpool(key="pond", color=WATER, radius=10, imageRadius=19, gravityScale=.6, filter=[32, WETTED]))


def add_pond(level, clear_up):
    left, right = POND
    level.hollow(left, right, POND_DEPTH)
    rainbow = level.scenery.sprite(digs.RAINBOW, POND_X + 800, GROUND_Y - digs.RAINBOW.height / 2 + 10, hidden=True)
    level.scenery.children.insert(0, level.scenery.children.pop())
    level.decorate(digs.REEDS, right + 470)
    floor = GROUND_Y + POND_DEPTH
    ducks = [level.mover(creatures.DUCK, [(x, floor - 75 * scale), (x + 20, floor - 75 * scale - 120)], 4, scale=scale,
                         spacing=2) for x, scale in ((left + 560, .85), (left + 380, .5), (left + 250, .5))]
    add_tank(level)
    plug = dig_up(level, "plug", POND_X)
    level.coin(POND_X + 190, LEDGE_Y - 80)

    full = Event(level, "pond_full")
    gauge = [level.behind.mark(x, floor - 100, (10, 10)) for x in (right - 160, right - 60)]
    level.behind.mark(*gauge[0].at, name="pond").on_load(
        do.event_register(event="mission_complete", id="self", listener=[full.happen]),
        do.script(name="check_drill", key="pond", a=gauge[0], b=gauge[1], noBlink=True, noCountDown=True, delay=1))
    plug.then(do.audio(name="car_splash"), do.audio(name="car_bubbles", delay=900), full.at_the_latest(9000))
    plug.then([do.path(target=duck) for duck in ducks], delay=2200)
    full.then(do.audio(name="car_quack"), clear_up, show(rainbow), level.stars(left + 400, GROUND_Y), delay=1500)
    full.then(level.planks(left, right), level.stop_post(POND_X), delay=3000)


def add_scenery(level):
    level.decorate(digs.SITE_CABIN, -500)
    level.decorate(digs.SITE_PIPES, 1350, 14900)
    level.decorate(digs.SITE_MIXER, 4500)
    level.decorate(CONE, 1950, 3950, 7900, 10150)
    level.scatter(BARREL, 7450, (2, 1), "car_g_hit1", gap=10)


def bake(out):
    level = DigLevel("excavator/100", MUDDY_SITE, LENGTH)
    level.lay(hills=[(10300, 12100, 150)], gaps=[pit_gap(TOOLBOX_X), POND])
    add_scenery(level)
    clear_up = add_rain(level)
    level.coins(1200, 1800, 3)
    add_landslide(level)
    level.coins(4100, 4500, 2)
    add_toolbox(level)
    add_hut(level)
    add_pond(level, clear_up)
    level.coins(10900, 11500, 3)
    level.bake(out)
