"""Room for a playground. It adds masonry, which comes down bit by bit, and a powder keg for what is too big.

Through the hoarding and the garden wall to the old house, in whose place a playground springs up. The factory's chimney
has to be blown up. Then there is a party, and a pinata.
"""
from dataclasses import replace

from kit import PINK
from levels import GameLevel, hammer
from levels import set_pieces as pieces
from places import TOWN
from props import BARREL, CONE, creatures, fair, ruins, street
from props.festive import PARTY_COLOURS
from scenes import GROUND_Y, do

LENGTH = 23000
HILL_Y = GROUND_Y - 300
HOUSE_LEFT, CHIMNEY_X, PINATA_X = 7300, 14700, 20000


def add_garden(level):
    level.friend("engineer", 1450, flip=True)
    hammer.obstacle(level, "hoarding", ruins.HOARDING, 2700, hammer.TIMBER, blows=2, hint=True)
    level.coins(3200, 3800, 2)
    hammer.obstacle(level, "garden_wall", ruins.GARDEN_WALL, 4900, hammer.MASONRY, blows=1)
    level.coins(5400, 6200, 3)


def add_house(level):
    """Each wing makes room for a part of the playground."""
    neighbours = [level.friend(name, HOUSE_LEFT + x, flip=True, greets=False)
                  for name, x in (("rabbit", 2050), ("cat", 2350))]
    opening = [hammer.sprout(level, ruins.SWINGS, HOUSE_LEFT + 1450, 900), do.audio(name="car_g_ok", delay=1200),
               [hammer.sprout(level, ruins.SUNFLOWER, HOUSE_LEFT + x, 1200 + x // 6) for x in (960, 2650, 2900)],
               [do.spine(target=friend, play="cheer") for friend in neighbours]]
    rewards = (hammer.sprout(level, ruins.SUNFLOWER, HOUSE_LEFT + 60, 700),
               hammer.sprout(level, street.SLIDE, HOUSE_LEFT + 540, 800), opening)
    left = HOUSE_LEFT
    for name, wing, reward in zip(("porch", "hall", "shed"), ruins.HOUSE_WINGS, rewards):
        hammer.obstacle(level, name, wing, left + wing.width / 2, hammer.MASONRY, reward, blows=1)
        left += wing.width - 8
    level.coins(9500, 11900, 5)


def add_chimney(level):
    builder = level.friend("builder", CHIMNEY_X + 1100, flip=True, greets=False)
    hammer.blasting(level, "chimney", ruins.CHIMNEY, CHIMNEY_X, replace(hammer.MASONRY, crumbles=False),
                    do.spine(target=builder, play="cheer"), hammer.sprout(level, street.TREE, CHIMNEY_X + 100, 1300))
    level.coins(15400, 17600, 4)


def add_party(level):
    level.decorate(fair.BUNTING, PINATA_X - 960, PINATA_X)
    level.decorate(fair.PRESENT, PINATA_X + 520, (PINATA_X + 670, .7))
    pieces.release_balloons(level, 18000)
    guest = level.friend("bear", PINATA_X + 950, flip=True, greets=False)
    sweets = [pieces.burst(level, art, *level.above(PINATA_X, 300), count=16, reach=1000, spread=110, fall=1,
                           seconds=1.4, tints=PARTY_COLOURS, delay=delay)
              for art, delay in ((ruins.SWEET, 0), (fair.GUMBALL, 300), (ruins.SWEET, 700))]
    hammer.obstacle(level, "pinata", ruins.PINATA, PINATA_X, hammer.Stuff(PINK, "car_win_ribbon", ruins.SWEET), sweets,
                    do.spine(target=guest, play="cheer"), blows=4)
    level.coins(20600, 21800, 3)


def add_scenery(level):
    level.decorate(street.TREE, -900, (3750, .9), 6000, (10900, 1.1), 16700, 25700)
    level.decorate(street.LAMP, 300, 4300, 11600, 17300)
    level.decorate(street.FLOWERS, -400, 10350, 16250, 18600)
    level.decorate(street.BENCH, 11300, 17050)
    level.decorate(street.HYDRANT, 1850)
    level.decorate(CONE, 2250, 4550, 6700, 6900, 12700, 12900, 15300)
    level.decorate(BARREL, 6450, 12450)
    for x in (3600, 10400, 16500):
        pieces.flutter(level, creatures.BUTTERFLY, *level.above(x, 520))


def bake(out):
    level = GameLevel("hammer/200", TOWN, LENGTH)
    level.ground([(level.left, GROUND_Y), (10300, GROUND_Y), (12200, HILL_Y), (16000, HILL_Y), (18000, GROUND_Y),
                  (level.right, GROUND_Y)])
    add_scenery(level)
    add_garden(level)
    add_house(level)
    add_chimney(level)
    add_party(level)
    level.bake(out)
