"""A drive with one of each set piece: an example to start from, and what their tests load."""
import jobs
from levels import TestDrive
from places import SITE
from props import BALL, CRATE
from scenes import GROUND_Y, circle, do, dynamic, static

GAP = (1500, 2700)
BED = (7000, 9400)


def bake(out):
    level = TestDrive("test/jobs", SITE, 16000)
    level.ground([(level.left, GROUND_Y), (GAP[0], GROUND_Y)])
    level.ground([(GAP[1], GROUND_Y), (BED[0], GROUND_Y)])
    jobs.soft_ground(level, *BED, GROUND_Y, name="bed")
    level.ground([(BED[1], GROUND_Y), (10000, GROUND_Y)])
    jobs.diggable(level, level.ground([(10000, GROUND_Y), (12000, GROUND_Y)], solid=True, name="road"))
    level.ground([(12000, GROUND_Y), (level.right, GROUND_Y)])

    jobs.rope_bridge(level, *GAP)
    jobs.mound(level, 4000, 1000, 700, name="mound")
    jobs.bumpy_road(level, 5200, 6400, do.remove(target="ball"), name="bumps")

    jobs.wall(level, 12600, name="wall")
    tower = jobs.wall(level, 13500, 3, 7, whole=True, name="tower")
    jobs.explosive(level, 13200, blasts=[tower], name="charge")

    jobs.conveyor(level, 14000, 15000, GROUND_Y - 400)
    crate = level.stand(CRATE, 14200, lift=400, name="crate", body=dynamic(density=.5))
    jobs.deliver(level, [crate], [jobs.bay(level, 15200, 600, name="bay")], do.remove(target=crate), tip_at=14400)

    hook = level.behind.mark(*level.above(6700, 1100), name="hook", body=static(sensor=True))
    ball = level.behind.sprite(BALL, *level.above(6900, 700), name="ball", body=dynamic(circle(0, 0, 70)))
    level.rope(hook, ball)
    jobs.rope(hook, ball, texture="chain")
    level.bake(out)
