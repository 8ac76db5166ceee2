"""Opens the engine's real window on a virtual X server, and works it with a real pointer and keyboard."""

import os
import signal
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

PROBE = os.environ["WINDOW_PROBE"]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL_" not in name}
        self.env.update({f"XDG_{kind}": str(self.folder) for kind in ("DATA_HOME", "CACHE_HOME", "RUNTIME_DIR")})

    def launch(self, *command):
        process = self.enterContext(subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, text=True))
        self.addCleanup(process.terminate)
        return process

    def start_server(self):
        server = self.launch("Xvfb", "-displayfd", "1", "-screen", "0", "1280x960x24", "-fbdir", str(self.folder))
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True).stdout.strip()

    def screen_pixel(self, x, y):
        """Red, green and blue from the server's frame buffer, which is an XWD file."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        header_size, row_size, colour_count = header[0], header[12], header[19]
        start = header_size + 12 * colour_count + y * row_size + 4 * x
        return tuple(reversed(dump[start:start + 3]))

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
        left, top = 128, 96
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
