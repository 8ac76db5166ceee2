"""Checks that `playtest` can be trusted: a script that should fail does, and a seed always gives the same run."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = os.environ["PLAYTEST"]


def play(script, *options):
    return subprocess.run([PLAYTEST, *options, "-"], input=script, capture_output=True, text=True)


class PlaytestTest(unittest.TestCase):
    def test_a_line_that_fails_is_named_and_ends_the_run(self):
        for line in ("expect scene scene_game within 100", "expect visible no_such_thing within 100", "juggle 3",
                     "expect not scene scene_home within 100", "wait soon", "play no/such_level runabout",
                     "expect file data/*/thumb.png within 100", "expect same_stats never_kept within 100"):
            with self.subTest(line):
                result = play(f"expect scene scene_home\n{line}\nwait 1000\nstats\n")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"-:[23]: ")
                self.assertNotIn("frame_ms", result.stdout)

    def test_the_same_seed_gives_the_same_picture_and_another_does_not(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

        # The run is what a seed decides: a developer build's lines on top, its memory and frame rate, go by the wall
        # clock, and are left out by their name.
        def picture(seed):
            script = f"play normal/level100 runabout\nwait 7000\nmonkey 400\nshot {folder}/shot.png without " \
                     "developer_overlay\n"
            result = play(script, "--seed", str(seed), "--size", "400x300")
            self.assertEqual(result.returncode, 0, result.stderr)
            return (folder / "shot.png").read_bytes()

        first = picture(5)
        self.assertTrue(first == picture(5))
        self.assertFalse(first == picture(6))

    def test_stats_cover_the_frames_since_the_last_ones(self):
        # The logo lingers on the home scene for a while, and what it hides is counted apart.
        script = "expect scene scene_home\nstats\nwait 500\nstats\nexpect not visible logo/logo.png\nstats\n" \
                 "wait 500\nstats\n"
        result = play(script, "--draw", "--size", "400x300")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
        covered, stats = lines[1], lines[3]
        self.assertEqual((covered["frames"], covered["covered_frames"]), (0, 30))
        self.assertEqual((stats["frames"], stats["covered_frames"]), (30, 0))
        self.assertLessEqual(stats["frame_ms_p50"], stats["frame_ms_p99"])
        self.assertLessEqual(stats["frame_ms_p99"], stats["frame_ms_max"])
        for name in ("draw_calls_max", "objects", "textures", "peak_rss_mb"):
            self.assertGreater(stats[name], 0, name)
        self.assertLessEqual({"bodies", "timers"}, stats.keys())
        # Home is drawn over the whole screen, at least once.
        self.assertGreaterEqual(stats["blended_mpx"] + stats["opaque_mpx"], 400 * 300 / 1e6)
        self.assertLess(0, stats["submit_ms"])
        self.assertLessEqual(stats["submit_ms"], stats["submit_ms_max"])

    def test_whole_means_within_the_area_that_the_device_leaves_usable(self):
        # The cat at the home scene's right end lies on a phone's screen from edge to edge, and on an iPhone's too, but
        # there partly under the bar beside the notch.
        for device, is_whole in (("phone", True), ("iphone", False)):
            with self.subTest(device):
                result = play("expect scene scene_home\nwait 2500\nexpect whole cat within 0\n", "--device", device)
                self.assertEqual(result.returncode == 0, is_whole, result.stderr)

    def test_kept_stats_are_met_again_only_by_the_same_figures(self):
        script = "expect scene scene_home\nwait 2000\nstats home\nexpect same_stats home within 0\n" \
                 "play normal/level100 runabout\nexpect visible pad_go\nexpect not same_stats home within 0\n"
        result = play(script)
        self.assertEqual(result.returncode, 0, result.stderr)
        kept = json.loads(next(line for line in result.stdout.splitlines() if line.startswith("{")))
        self.assertLessEqual({"objects", "bodies", "joints", "timers", "tweens"}, kept.keys())


if __name__ == "__main__":
    unittest.main()
