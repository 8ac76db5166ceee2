"""The test drives of the machines that dig, break, hoist and drill."""
import jobs
from kit import BLUE, SILVER, Picture, block, dark, disc, light, rect, solid
from levels import TestDrive
from levels.hammer import MASONRY, STONE, obstacle
from levels.machine_tests import flat_track
from places import HARBOUR, QUARRY, SITE, TOWN
from props import BARREL, CONE
from props.prehistoric import BOULDERS
from props.ruins import GARDEN_WALL
from scenes import GROUND_Y, do, dynamic, sensor

SLATE, SANDSTONE = "#8f9bb8", "#e8a94d"
MARGIN = 4


def excavator():
    level = flat_track("excavator", SITE, 3700)
    jobs.mound(level, 1250, 380, 190, name="small_heap")
    jobs.mound(level, 2500, 620, 420, name="tall_heap")
    level.decorate(CONE, 850, 3050)
    return level


def hammer():
    level = flat_track("hammer", TOWN, 3300)
    obstacle(level, "wall", GARDEN_WALL, 1450, MASONRY, blows=1, hint=True)
    obstacle(level, "boulder", BOULDERS[0], 2500, STONE, blows=2)
    level.decorate(CONE, 950, 2900)
    return level


def breaker():
    level = flat_track("breaker", QUARRY, 4000)
    jobs.wall(level, 1300, 2, 4, whole=True)
    jobs.wall(level, 2200, 3, 6, colour=SLATE, whole=True)
    jobs.wall(level, 3100, 4, 8, colour=SANDSTONE, whole=True)
    return level


def _container(width, height, colour):
    ribs = "".join(rect(x, 34, 12, height - 62, dark(colour, .2), 6) for x in range(34, width - 30, 30))
    lug = block(width / 2 - 50, 0, 100, 22, SILVER, 8, 4)
    return Picture(width + 2 * MARGIN, height + 2 * MARGIN, block(0, 0, width, height, colour, inside=ribs) + lug,
                   -MARGIN, -MARGIN)


def crane():
    """A container stands in the road, and is wanted beside it. It weighs too little to hold up a child who would
    rather push it, and the flag comes into reach either way."""
    level = flat_track("crane", HARBOUR, 3000)
    bay = jobs.bay(level, 2200, 560, 320, name="bay")
    cargo = level.stand(level.art("container", _container(320, 160, BLUE), margin=MARGIN), 1100, name="cargo",
                        body=dynamic(density=2, angular_damping=2)).on_load(do.prop(interactType="cargo"))
    docker = level.friend("builder", 2650, flip=True, greets=False)
    jobs.deliver(level, [cargo], [bay], do.spine(target=docker, play="cheer"), do.disappear(target=cargo),
                 count_down=False)
    return level


def _spring():
    pool = "M-210 0C-210 -40 -70 -36 0 -30S210 -40 210 0S70 38 0 34S-210 40 -210 0Z"
    bubbles = "".join(disc(x, y, r, light(BLUE, .6)) for x, y, r in ((40, -8, 10), (74, 8, 7), (-20, 10, 7)))
    return Picture.centred(440, 120, solid(pool, BLUE, "M-172 -6Q-150 -18 -90 -17") + bubbles)


def drill():
    """Water lies in a bed of soft ground."""
    level = TestDrive("test/drill", SITE, 2900)
    left, right = 600, 2400
    level.ground([(level.left, GROUND_Y), (left, GROUND_Y)])
    level.ground([(right, GROUND_Y), (level.right, GROUND_Y)])
    x, y = 1500, GROUND_Y + 150
    cave = [(x - 190, y), (x, y - 10), (x + 190, y), (x, y + 10)]  # low, so that the water soon wells up out of it
    jobs.soft_ground(level, left, right, GROUND_Y, 230, name="bed", holes=[cave])
    water = level.front.sprite(level.art("spring", _spring()), x, y, name="spring", body=sensor())
    water.on_load(do.prop(interactType="water", liquidColor=BLUE))
    level.decorate(BARREL, 2550)
    return level


def bake(out):
    for make in (excavator, hammer, breaker, crane, drill):
        make().bake(out)
