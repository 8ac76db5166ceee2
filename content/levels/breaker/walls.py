"""A wall across the road that bursts at one blow of the ball, as the vehicle drives into it."""
import jobs
from kit import CREAM, PINK

COLOURS = {"brick": None, "slate": "#8f9bb8", "sandstone": "#e8a94d", "rose": PINK, "cream": CREAM}
"""The walls' colours by name; the plain brick is the walls' own."""


def wall(level, name, x, columns, rows, colour="brick", friend=None):
    """A whole wall of `columns` by `rows` squares; a friend beyond it cheers as the vehicle comes through."""
    options = {} if COLOURS[colour] is None else {"colour": COLOURS[colour]}
    made = jobs.wall(level, x, columns, rows, whole=True, name=name, **options)
    if friend:
        level.friend(friend, x + 700, flip=True)
    return made
