"""A winter's evening. It teaches the hook: lower it, take hold, carry, let go, each step ringed as it comes due.

A penguin chick is brought home, a present goes onto the sleigh, and the snowman gets his head.
"""
from levels import GameLevel
from levels import set_pieces as pieces
from levels.crane.art import loads, signs, sites
from levels.crane.hauling import ZOOM, Haul, carrier
from places import SNOW
from scenes import GROUND_Y, do

LENGTH = 13000
CHICK_X = 2050
LESSON_LEAD = 480
"""From the chick to its lesson's board, which stands just beyond it on the way home: a squarer screen shows less behind
the vehicle, and keeps the board in sight so until the chick has been let go."""


def add_scenery(level):
    level.decorate(sites.CHALETS[0], -700, 8750)
    level.decorate(sites.CHALETS[1], 5200, 13950)
    level.decorate(sites.FIR, -1500, (-150, .7), (1350, .9), (4620, .8), (9200, .8), (12100, 1.1), 14500)
    level.decorate(sites.LIT_FIR, (6450, 1.15), 10000)
    level.decorate(sites.CANDY_CANE, 300, 5800, 7700, 11350)


def bring_chick_home(level):
    level.decorate(signs.LESSON, CHICK_X + LESSON_LEAD)
    level.decorate(sites.IGLOO, 3500)
    parents = [level.decorate(art, x)[0] for art, x in zip(sites.PENGUINS, (3330, 3640))]
    hearts = pieces.burst(level, sites.HEART, *level.above(parents[0].x, 260), count=7, fall=0, seconds=1.6, delay=300)
    job = Haul(level, "chick", loads.CHICK, CHICK_X, level.above(3050), lesson=True)
    job.then(hearts, do.audio(name="car_chirrup", delay=500)).opens_gate()


def load_sleigh(level):
    sleigh, set_off = carrier(level, sites.SLEIGH, 7100, sound="car_jingle")
    job = Haul(level, "gift", loads.GIFT, 6000, level.above(7100, sites.SLEIGH_BED), layer=sleigh, lesson=True)
    job.then(set_off).cheered_by("rabbit", 6700).opens_gate()


def finish_snowman(level):
    level.decorate(sites.SNOWMAN_BODY, 10650)
    job = Haul(level, "snow_head", loads.SNOWMAN_HEAD, 9550, level.above(10650, sites.SNOWMAN_NECK - 16),
                lesson=True)
    job.then(pieces.fireworks(level, level.above(10300, 750), level.above(11000, 850)))
    job.cheered_by("cat", 10250).cheered_by("bear", 11100).opens_gate()


def bake(out):
    level = GameLevel("crane/100", SNOW, LENGTH, zoom=ZOOM)
    level.ground([(level.left, GROUND_Y), (4400, GROUND_Y), (5500, GROUND_Y - 130), (8300, GROUND_Y - 130),
                  (9200, GROUND_Y), (level.right, GROUND_Y)])
    level.on_ready.append(do.weather(name="snow", play=True))
    add_scenery(level)
    bring_chick_home(level)
    load_sleigh(level)
    finish_snowman(level)
    level.scatter(sites.SNOWBALL, 12250, (3, 2, 1), "car_pop")
    for left, right, count in ((700, 1300, 3), (4450, 5450, 5), (8350, 9050, 4), (11750, 12750, 5)):
        level.coins(left, right, count)
    level.bake(out)
