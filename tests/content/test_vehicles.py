"""The vehicle bake keeps to the building rules."""
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

RESOURCES = Path(os.environ["BAKED_RESOURCES"])
TOOL = RESOURCES.parent.parent / "bin" / "bake_vehicle"

BRICK = {"name": "blocks-block-red-4", "at": [0, 0]}
WHEELS = [{"name": "equips-tire-1-3", "at": [x, -0.5]} for x in (2, 6)]
CHIMNEY = {"name": "pasters-cons-chinmeny-2", "at": [4, 4]}


def bake(pieces):
    """The tool's complaint, and the files that it wrote."""
    with tempfile.TemporaryDirectory() as scratch:
        piece_list, out = Path(scratch, "list.json"), Path(scratch, "out")
        piece_list.write_text(json.dumps({"pieces": pieces}))
        result = subprocess.run([TOOL, RESOURCES, piece_list, out], capture_output=True, text=True)
        return result.stderr if result.returncode else None, {file.name: file.read_bytes() for file in out.glob("*")}


class VehicleBake(unittest.TestCase):
    def test_a_sound_list_gives_the_same_files_each_time(self):
        complaint, files = bake([BRICK, *WHEELS])
        self.assertIsNone(complaint)
        self.assertEqual(sorted(files), ["body.png", "data.json", "record.json", "thumb.png"])
        self.assertEqual(files, bake([BRICK, *WHEELS])[1])

    def test_a_list_that_breaks_a_rule_gives_nothing(self):
        for reason, pieces in {
            "overlaps another block": [BRICK, *WHEELS, {**BRICK, "at": [2, 1]}],
            "outside the build area": [BRICK, *WHEELS, {**BRICK, "at": [60, 0]}],
            "one too many": [BRICK, *WHEELS, CHIMNEY, CHIMNEY, CHIMNEY],
            "whole cells": [{**BRICK, "at": [0.5, 0]}, *WHEELS],
            "two wheels": [BRICK, WHEELS[0]],
            "pasters-no-such-1": [BRICK, *WHEELS, {"name": "pasters-no-such-1", "at": [0, 0]}],
        }.items():
            with self.subTest(reason):
                complaint, files = bake(pieces)
                self.assertIn(reason, complaint)
                self.assertEqual(files, {})


if __name__ == "__main__":
    unittest.main()
