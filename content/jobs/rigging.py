"""Ropes, and what hangs from them or runs on them."""
import math

from scenes import box, circle, do, dynamic, static

from . import art

DECK_GROUP = -12
SAG = 50  # of a bridge's deck as it is laid
HANGER_SLACK = 24
POST_SINK = 60
LINK_DENSITY = 8


def rope(start, *path, texture="rope", solid=False):
    """Draws a "rope", "chain" or "cable" from `start` through the centres of the other objects, and keeps it on them.

    It holds nothing: add a `level.rope` joint for that. A `solid` one is made of bodies, and is stiff like a hose.
    """
    return path[-1].on_load(do.rope(start=start, end=list(path), texture=texture, fake=not solid))


def rope_bridge(level, left, right):
    """Slats that hang over the gap between two grounds, and give under any vehicle. Returns the slats."""
    (x0, y0), (x1, y1) = level.above(left), level.above(right)
    posts = [level.stand(art.POST, x, lift=-POST_SINK, lean=False, body=static(sensor=True))
             for x in (left - 40, right + 40)]
    height = art.POST.height - POST_SINK - 60
    thickness = art.SLAT.height - 2 * art.MARGIN

    def on_curve(share, lift, sag):
        return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share - lift + 4 * sag * share * (1 - share)

    count = max(2, round((right - left) / (art.SLAT.width - 2 * art.MARGIN)))
    hinges = [on_curve(i / count, -thickness / 2, SAG) for i in range(count + 1)]
    shares = [(i + .5) / count for i in range(count)]
    knots = [level.behind.mark(*on_curve(share, height, height * .6), (20, 20)) for share in shares]
    tops = [level.behind.mark(post.x, y - height, (20, 20)) for post, y in zip(posts, (y0, y1))]
    slats = [level.road.beam(art.SLAT, a, b, body=dynamic(density=6, friction=1, group=DECK_GROUP, linear_damping=1))
             for a, b in zip(hinges, hinges[1:])]

    for before, after, hinge in zip([posts[0], *slats], [*slats, posts[1]], hinges):
        level.pivot(before, after, hinge)
    for index, (knot, slat) in enumerate(zip(knots, slats)):
        level.rope(posts[0], slat, from_=knot.at, length=slat.y - knot.y + HANGER_SLACK)
        if min(index, count - 1 - index) % 2 == 1:
            rope(knot, slat)
    rope(tops[0], *knots, tops[1])
    return slats


def conveyor(level, left, right, y, *, speed=200, name=None, **collision):
    """A belt whose top lies at y and runs at `speed` units a second; to the left when that is negative.

    Its motors are the joints `name`_motor1 and `name`_motor2, for `joint_ctrl`. Give it a `category` and a `mask`
    to stand it beside the road.
    """
    name = name or level.fresh_name("conveyor")
    radius, thickness = art.DRUM.width / 2 - art.MARGIN, art.BELT_LINK.height
    centre = (left + right) / 2, y + thickness + radius
    length = right - left - 2 * (radius + thickness)
    bed = level.behind.sprite(level.art(name, art.frame(length, 2 * radius - 8)), *centre, name=name,
                              body=static(box(0, 0, length - radius, 2 * radius - 8), friction=0, **collision))
    for number, side in enumerate((-1, 1), 1):
        drum = level.behind.sprite(art.DRUM, centre[0] + side * length / 2, centre[1],
                                   body=dynamic(circle(0, 0, radius), density=20, friction=4, can_sleep=False,
                                                **collision))
        level.pivot(bed, drum, torque=2000, speed=math.degrees(speed / (radius + thickness / 2)),
                    name=f"{name}_motor{number}")
    link = level.behind.sprite(art.BELT_LINK, *centre, hidden=True,
                               body=dynamic(density=LINK_DENSITY, friction=2, bounce=0, group=DECK_GROUP,
                                            **collision))
    level.behind.mark(*centre, (right - left - thickness, 2 * radius + thickness)).on_load(do.belt(texture=link))
    return bed
