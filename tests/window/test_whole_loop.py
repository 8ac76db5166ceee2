"""Takes one vehicle the whole way in the real app, with a mouse. It knows only the screen and the disk."""

import json
import os
import time
import unittest
from typing import NamedTuple

from virtual_screen import WINDOW_CORNER, VirtualScreenTest

APP = os.environ["DOZOMAT_APP"]
PIXELS_PER_UNIT = 768 / 2048
PATIENCE = 240  # seconds, for a busy machine that draws in software
GREEN, BLUE, ORANGE, RED = (92, 198, 74), (47, 155, 240), (255, 138, 42), (240, 72, 62)


class Button(NamedTuple):
    """A round button, in content units."""
    x: int
    y: int
    size: int
    colour: tuple


START = Button(1366, 924, 424, GREEN)
GALLERY = Button(2567, 165, 240, ORANGE)
HOME = Button(165, 165, 240, BLUE)
FORWARD = Button(2562, 170, 240, GREEN)  # add, next and go
PEDAL = Button(120, 1668, 200, GREEN)
CLOSE_LEVELS = Button(2587, 144, 200, RED)
LEAVE_FINISH = Button(691, 1375, 300, BLUE)
DELETE_SWITCH = Button(2567, 165, 240, RED)
DELETE_FIRST = Button(1213, 333, 200, RED)  # in the first cell, once the switch is on
CLOSE_REPLAY = Button(2599, 133, 200, RED)
EDIT = Button(1108, 1024, 375, ORANGE)

FIRST_CELL, FIRST_REPLAY, FIRST_LEVEL, THIRD_SOUND = (791, 574), (375, 378), (623, 672), (1699, 1760)
LONG_BRICK, SHORT_BRICK, WHEEL_TAB, FIRST_WHEEL = (1160, 1748), (355, 1748), (1417, 1966), (172, 1740)
TOOLBAR_SPOT, TOOLBAR_CREAM = (20, 1630), (255, 248, 231)


class WholeLoopTest(VirtualScreenTest):
    @staticmethod
    def on_screen(x, y):
        return tuple(round(corner + length * PIXELS_PER_UNIT) for corner, length in zip(WINDOW_CORNER, (x, y)))

    def has_colour(self, point, colour):
        return all(abs(seen - wanted) < 8 for seen, wanted in zip(self.screen_pixel(*self.on_screen(*point)), colour))

    def shows(self, button):
        """Looks on both sides of its sign."""
        return all(self.has_colour((button.x + side * button.size, button.y - .02 * button.size), button.colour)
                   for side in (-.32, .32))

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            time.sleep(.1)

    def wait_for(self, button):
        """Until it is there, and any fade or slide has had time to end."""
        self.wait_until(lambda: self.shows(button), button)
        time.sleep(1.5)

    def press(self, x, y, *_):
        self.xdotool("mousemove", *self.on_screen(x, y), "mousedown", 1, "sleep", .1)

    def click(self, *point):
        self.press(*point)
        self.xdotool("mouseup", 1, "sleep", .5)

    def use(self, button):
        self.wait_for(button)
        self.click(*button)
        self.wait_until(lambda: not self.shows(button), f"the effect of {button}")

    def pull(self, card, x, y):
        """The piece is held clear of the pointer, so it lands above and beside (x, y)."""
        self.press(*card)
        way = [(card[0], card[1] - 60 * step) for step in range(1, 6)] + [(x - 20, y), (x, y)]
        for point in way:
            self.xdotool("mousemove", *self.on_screen(*point), "sleep", .1)
        self.xdotool("mouseup", 1, "sleep", .6)

    def wait_for_editor(self):
        self.wait_until(lambda: self.has_colour(TOOLBAR_SPOT, TOOLBAR_CREAM), "the editor")
        time.sleep(3)

    def drive_until(self, button):
        self.wait_for(PEDAL)
        self.press(*PEDAL)
        self.wait_until(lambda: self.shows(button), button)
        self.xdotool("mouseup", 1)

    def finish_building(self):
        """From a complete build, through its test drive, to the sound stage."""
        self.use(FORWARD)
        self.drive_until(FORWARD)
        self.use(FORWARD)
        self.wait_for(FORWARD)

    def drive_first_level(self):
        self.wait_for(CLOSE_LEVELS)
        self.click(*FIRST_LEVEL)
        self.drive_until(LEAVE_FINISH)
        self.use(LEAVE_FINISH)

    def newest_document(self):
        return max(self.folder.glob("*/documents/data/*/data.json"), key=lambda file: file.stat().st_mtime)

    def newest_vehicle(self):
        return json.loads(self.newest_document().read_text())

    def test_a_vehicle_is_built_driven_found_replayed_changed_driven_again_and_deleted(self):
        self.start_server()
        app = self.launch(APP, quiet=True)
        self.use(START)
        self.wait_for(FORWARD)
        self.click(*FIRST_CELL)
        self.wait_for_editor()
        self.pull(LONG_BRICK, 1366, 1120)
        self.click(*WHEEL_TAB)
        time.sleep(1)
        self.pull(FIRST_WHEEL, 1470, 1155)
        self.pull(FIRST_WHEEL, 1825, 1155)
        self.finish_building()
        self.click(*THIRD_SOUND)
        self.use(FORWARD)
        self.drive_first_level()
        self.assertEqual(len(self.newest_vehicle()["children"]), 3)

        self.use(HOME)
        self.use(GALLERY)
        self.wait_for(DELETE_SWITCH)
        self.click(*FIRST_REPLAY)
        self.wait_until(lambda: not self.shows(HOME), "the replay")
        self.use(CLOSE_REPLAY)
        self.wait_for(DELETE_SWITCH)
        self.click(*FIRST_CELL)
        self.use(EDIT)
        self.wait_for_editor()
        self.pull(SHORT_BRICK, 1430, 1000)
        self.finish_building()
        self.use(FORWARD)
        self.drive_first_level()
        self.wait_for(DELETE_SWITCH)

        vehicle = self.newest_vehicle()
        self.assertEqual(len(vehicle["children"]), 4)
        self.assertEqual(vehicle["sound"]["name"], "assets/audios/engine/r_3")
        app.terminate()
        self.assertEqual(app.wait(), 0)

        # The next start finds it. Once deleted, it is gone from the gallery, and its folder at the start after.
        folder = self.newest_document().parent
        app = self.launch(APP, quiet=True)
        self.use(GALLERY)
        self.wait_for(DELETE_SWITCH)
        self.click(*DELETE_SWITCH)
        self.use(DELETE_FIRST)
        self.wait_for(START)
        self.assertFalse(self.shows(GALLERY))
        app.terminate()
        self.assertEqual(app.wait(), 0)
        self.assertTrue(folder.exists())

        app = self.launch(APP, quiet=True)
        self.wait_for(START)
        self.assertFalse(folder.exists())
        self.assertFalse(self.shows(GALLERY))
        app.terminate()
        self.assertEqual(app.wait(), 0)


if __name__ == "__main__":
    unittest.main()
