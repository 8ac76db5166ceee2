"""The dinosaur dig. One job now leads to the next.

Set a boulder rolling into the gap in the road. Dig up an egg, which hatches. Then find a tail and ribs in the scree
and a skull in a pit: once the skeleton is whole it comes to life, and trots along to the finish.
"""
from levels.excavator import LEDGE_Y, DigLevel, Event, bury, cheer, dig_down, dig_through, dig_up, hide, pit_gap, show
from levels.set_pieces import flutter
from levels.template import DEBRIS
from kit import INK
from places import QUARRY
from props import creatures, digs, mine, prehistoric
from scenes import GROUND_Y, circle, do, sensor, static

LENGTH = 16000
BOULDER_X, EGG_X, SCREE_X, SKULL_X = 2900, 6700, 10500, 12000
GAP = BOULDER_X + 760, BOULDER_X + 1170
MUSEUM_X = SKULL_X + 930
SKELETON = {"skull": (-200, -320), "ribs": (0, -172), "tail": (208, -196)}  # from the foot of the plinth


def add_boulder(level):
    left, right = GAP
    radius = digs.BOULDER_RADIUS
    corners = level.hollow(left, right, 2 * radius, run=10)
    level.span(left, right)
    rubble = level.behind.lump(level.place.loose, corners, body=None, hidden=True)
    boulder = level.behind.sprite(digs.ROUND_BOULDER, BOULDER_X + 450, LEDGE_Y - radius, name="boulder",
                                  body=static(circle(0, 0, radius), category=DEBRIS, friction=1, bounce=.15))
    level.behind.mark(right + 40, GROUND_Y - 400, (100, 800), body=static(mask=DEBRIS, friction=0, bounce=0))
    heap = dig_up(level, "chock", BOULDER_X, height=280)
    level.coin(BOULDER_X + 170, LEDGE_Y - 80)

    plugged = Event(level, "plugged")
    floor = level.behind.mark((left + right) / 2, GROUND_Y + 2 * radius - 20, (200, 40), body=sensor())
    floor.on_contact(boulder, plugged.happen)
    heap.then(do.physic_to_dynamic(target=boulder), do.set_velocity(target=boulder, x=330, y=-160, w=110),
              plugged.at_the_latest(8000))
    plugged.then(show(rubble), do.audio(name="car_g_stone_break"), do.script(name="screen_shake"),
                 level.stars((left + right) / 2, GROUND_Y), cheer(level.friend("builder", right + 250, flip=True,
                                                                             greets=False)))
    plugged.then(level.stop_post(BOULDER_X), delay=600)


def add_egg(level):
    nest_x, size = EGG_X + 900, .36
    level.decorate(prehistoric.NEST, (nest_x, .5))
    pit = dig_down(level, "egg_pit", EGG_X)
    laid = nest_x, GROUND_Y - prehistoric.EGG.height * size / 2 - 10
    egg, found = bury(level, pit, prehistoric.EGG, (EGG_X + 240, GROUND_Y + 140), laid, scale=size, height=380)
    baby = level.stand(prehistoric.BABY_DINOSAUR, nest_x, lean=False, scale=.7, hidden=True)
    found.then(hide(egg), show(baby), do.audio(name="car_pop"), level.stars(*laid), delay=2000)


def add_dinosaur(level):
    level.decorate(digs.PLINTH, MUSEUM_X)
    places = {name: (MUSEUM_X + x, GROUND_Y + y) for name, (x, y) in SKELETON.items()}
    arts = {"skull": digs.SKULL, "ribs": digs.RIBS, "tail": digs.TAIL}
    shadows = [level.behind.sprite(arts[name], *place, tint=INK, alpha=.35) for name, place in places.items()]
    scree = dig_through(level, "scree", SCREE_X, 1400, 620)
    pit = dig_down(level, "skull_pit", SKULL_X)
    finds = (("tail", scree, (SCREE_X - 300, GROUND_Y - 140)), ("ribs", scree, (SCREE_X + 60, GROUND_Y - 470)),
             ("skull", pit, (SKULL_X + 230, GROUND_Y + 160)))
    bones = [bury(level, dig, arts[name], start, places[name], seconds=1.4)[0] for name, dig, start in finds]
    for shift in (-60, 160, 380):
        level.coin(SCREE_X + shift, GROUND_Y - 120)

    y = GROUND_Y - digs.DINOSAUR.height / 2
    hops = [(MUSEUM_X + step * 190, y - (70 if step % 2 or step == 0 else 0)) for step in range(11)]
    dinosaur = level.mover(digs.DINOSAUR, hops, 4, hidden=True, name="dinosaur")
    finder = level.friend("engineer", MUSEUM_X + 520, flip=True, greets=False)
    pit.then(hide(*bones, *shadows), show(dinosaur), level.stars(MUSEUM_X, GROUND_Y - 250), do.audio(name="car_roar"),
             cheer(finder), delay=2400)
    pit.then(do.path(target=dinosaur), delay=4200)


def add_scenery(level):
    level.decorate(mine.CACTUS, -600, (2050, .8), (4950, .9), (9650, .8), 17400)
    level.decorate(mine.ROCK, (450, .7), (5500, .8), (8800, .9))
    level.decorate(mine.CRYSTALS[0], 1500, 5750)
    level.decorate(mine.CART, (-250, .9))
    flutter(level, creatures.PARROT, 5200, GROUND_Y - 700)


def bake(out):
    level = DigLevel("excavator/600", QUARRY, LENGTH)
    level.lay(hills=[(4700, 5950, 110), (8100, 9600, 150)], gaps=[GAP, pit_gap(EGG_X), pit_gap(SKULL_X)])
    add_scenery(level)
    dig_through(level, "rubble", 1500, 760, 420)
    level.coins(1300, 1700, 3, lift=120, arch=180)
    add_boulder(level)
    level.coins(4900, 5700, 3)
    add_egg(level)
    level.coins(8400, 9300, 4)
    add_dinosaur(level)
    level.coins(13900, 14700, 3)
    level.bake(out)
