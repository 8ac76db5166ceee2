"""A stretch of bumps that the roller presses flat: once it is flat a painted line shows on it, a friend cheers and
stars fly."""
import jobs
from kit import CREAM, Picture, rect
from levels import set_pieces as pieces
from props import gadgets
from levels.excavator.site import hide
from scenes import do

ROAD_LINE = 16
DASH, GAP = 110, 70
TIP_LEAD = 1200
"""How far before the bumps they are ringed, as the vehicle comes."""
POINTER_LIFT, POINTER_SCALE = 280, 1.5


def _line(level, left, right):
    dashes = "".join(rect(x, 0, DASH, ROAD_LINE, CREAM, 8) for x in range(0, right - left, DASH + GAP))
    art = level.art(f"road_line_{right - left}", Picture(right - left + DASH, ROAD_LINE, dashes))
    return level.front.sprite(art, (left + right) / 2, level.y(left) + 26, hidden=True, name=f"line_{left}")


def flatten(level, left, right, *rewards, friend=None, height=70):
    """Bumps from `left` to `right` on level ground; pressed flat, they earn their line and run `rewards`. They are
    ringed as the vehicle comes, and an arrow, which play scripts know as press_`left`, points down at them."""
    paint = _line(level, left, right)
    middle, y = (left + right) / 2, level.y(left)
    arrow = jobs.pointer(level, middle, y - POINTER_LIFT, scale=POINTER_SCALE, name=f"press_{left}")
    bumps = level.behind.mark(middle, y - height / 2, (right - left, height))
    level.zone(left - TIP_LEAD).on_vehicle(jobs.tip(bumps))
    cheer = []
    if friend:
        cheer = [do.spine(target=level.friend(friend, right + 350, flip=True, greets=False), play="cheer")]
    stars = pieces.burst(level, gadgets.STAR, *level.above((left + right) / 2, 300), count=10, reach=500,
                         tints=("#fff3a0", "#ffd15c"))
    return jobs.bumpy_road(level, left, right, do.prop(target=paint, visible=True), hide(arrow),
                           do.audio(name="car_g_ok"), stars, *cheer, *rewards, height=height)

