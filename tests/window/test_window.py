"""Opens the engine's real window on a virtual X server, and works it with a real pointer and keyboard."""

import os
import signal
import subprocess
import unittest

from virtual_screen import WINDOW_CORNER, VirtualScreenTest

PROBE = os.environ["WINDOW_PROBE"]


class WindowTest(VirtualScreenTest):
    def next_report(self, probe, word):
        """The rest of the probe's next line that begins with the word."""
        for line in probe.stdout:
            if line.startswith(word):
                return line.split()[1:]
        self.fail(f"the probe ended before it reported '{word}'")

    def test_the_window_shows_the_stage_takes_input_and_exits_in_order(self):
        self.start_server()
        probe = self.launch(PROBE)
        self.next_report(probe, "running")
        window = self.xdotool("search", "--name", "^probe$")
        self.assertIn("1024x768", self.xdotool("getwindowgeometry", window))
        left, top = WINDOW_CORNER
        self.assertEqual(self.screen_pixel(left + 150, top + 150), (255, 0, 0))
        self.assertEqual(self.screen_pixel(left + 150, top + 768 - 150), (0, 0, 0))

        self.xdotool("mousemove", "--window", window, 150, 75, "click", 1)
        self.assertEqual(self.next_report(probe, "tap"), ["400", "200"])

        self.xdotool("windowsize", window, 1000, 512)
        while self.next_report(probe, "size") != ["1000", "512"]:
            pass
        self.xdotool("mousemove", "--window", window, 258, 100, "click", 1)
        self.assertEqual(self.next_report(probe, "tap"), ["398", "400"])

        self.xdotool("windowfocus", "--sync", window, "key", "q", "Escape")
        self.assertEqual(self.next_report(probe, "key"), ["q"])
        self.next_report(probe, "back")

        probe.send_signal(signal.SIGTERM)
        self.next_report(probe, "exit")
        self.assertEqual(probe.wait(), 0)

    def test_without_a_display_it_says_so_in_one_line(self):
        result = subprocess.run([PROBE], env=self.env, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Aprobe: there is no display[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
