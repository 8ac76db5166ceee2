"""The machines' test drives."""
from levels import TestDrive
from scenes import GROUND_Y


def flat_track(name, place, length):
    """The test drive "test/`name`", on level ground."""
    level = TestDrive(f"test/{name}", place, length)
    level.ground([(level.left, GROUND_Y), (level.right, GROUND_Y)])
    return level
