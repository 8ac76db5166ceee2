"""The fixture of tests that work a real window from outside."""

import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

WINDOW_CORNER = (128, 96)  # of a window of 1024 x 768, as it opens on the virtual screen


class VirtualScreenTest(unittest.TestCase):
    """Has folders of its own and, after `start_server`, an X server."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL_" not in name}
        self.env.update({f"XDG_{kind}": str(self.folder) for kind in ("DATA_HOME", "CACHE_HOME", "RUNTIME_DIR")})

    def launch(self, *command, quiet=False):
        output = subprocess.DEVNULL if quiet else subprocess.PIPE
        process = self.enterContext(subprocess.Popen(command, env=self.env, stdout=output, text=True))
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
