"""Opens the engine's real window on a virtual X server, and works it with a real pointer and keyboard."""

import array
import os
import signal
import subprocess
import time
import unittest

from virtual_screen import WINDOW_CORNER, VirtualScreenTest

PROBE = os.environ["WINDOW_PROBE"]
APP = os.environ["DOZOMAT_APP"]
EXIT_BUTTON = (278, 62)  # On the home screen, in a window of 1024 x 768.
TIMEOUT = 30  # Seconds.
AUDIBLE = 1000  # Of a 16-bit sample.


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

        self.xdotool("mousedown", 1)
        self.next_report(probe, "began")
        self.xdotool("windowfocus", self.xdotool("search", "--maxdepth", 0, "--name", ""))
        self.next_report(probe, "cancelled")

        probe.send_signal(signal.SIGTERM)
        self.next_report(probe, "exit")
        self.assertEqual(probe.wait(), 0)

    def record_sound(self):
        """Sends the sound to a file instead of the speakers, and answers a function that tells if it was audible."""
        recording, settings = self.folder / "sound.wav", self.folder / "sound.conf"
        settings.write_text(f"drivers=wave\nsample-type=int16\n[wave]\nfile={recording}\n")
        self.env["ALSOFT_CONF"] = str(settings)

        def was_audible():
            header_size = 100
            samples = recording.read_bytes()[header_size:] if recording.exists() else b""
            return max(array.array("h", samples[:len(samples) // 2 * 2]), default=0) > AUDIBLE

        return was_audible

    def test_the_game_opens_plays_its_music_and_leaves_by_its_exit_button(self):
        self.start_server()
        was_audible = self.record_sound()
        game = self.launch(APP, quiet=True)
        while not was_audible():
            self.assertIsNone(game.poll(), "the game ended before it made a sound")
            time.sleep(0.2)
        window = self.xdotool("search", "--name", "^Vesu Dozomat$")
        self.xdotool("mousemove", "--window", window, *EXIT_BUTTON)
        # The first clicks may still land on the logo. A click can fail while the window closes under it.
        while game.poll() is None:
            try:
                self.xdotool("click", 1, "sleep", 0.5)
            except subprocess.CalledProcessError:
                game.wait(timeout=TIMEOUT)
        self.assertEqual(game.returncode, 0)
        self.assertTrue((self.folder / "dozomat/documents/install_id_c").exists())

    def test_without_a_graphics_driver_it_says_so_in_one_line(self):
        self.start_server()
        self.env.update(LIBGL_DRIVERS_PATH=str(self.folder))
        result = subprocess.run([PROBE], env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 1)
        # The driver's loader has lines of its own before ours.
        self.assertRegex(result.stderr, r"(?m)^probe: OpenGL ES 2 is not available[^\n]*\n\Z")

    def test_without_a_display_it_says_so_in_one_line(self):
        result = subprocess.run([PROBE], env=self.env, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Aprobe: there is no display[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
