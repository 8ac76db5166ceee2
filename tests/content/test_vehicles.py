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


class CourseModels(unittest.TestCase):
    """The models that a child rebuilds: how many, how large, and what they carry."""

    @classmethod
    def setUpClass(cls):
        folder = RESOURCES / "assets/course"
        cls.groups = json.loads((folder / "course_info.json").read_text())
        cls.pieces = {model["name"]: [piece["name"] for piece in json.loads(
            (folder / model["name"] / "data.json").read_text())["children"]] for group in cls.groups for model in group}

    def test_the_shown_group_has_twelve_and_every_other_group_some(self):
        self.assertGreaterEqual(len(self.groups), 5)
        self.assertEqual(len(self.groups[3]), 12)
        for group in self.groups:
            self.assertTrue(group)
            self.assertEqual(len({model["id"] for model in group}), len(group))

    def test_each_model_is_of_ten_to_thirty_pieces_with_its_pictures(self):
        for name, pieces in self.pieces.items():
            with self.subTest(name):
                self.assertTrue(10 <= len(pieces) <= 30, f"{len(pieces)} pieces")
                self.assertTrue((RESOURCES / "assets/course" / name / "thumb.png").stat().st_size > 0)
                self.assertTrue((RESOURCES / "assets/course" / name / "body.png").stat().st_size > 0)

    def test_eight_carry_a_machine_among_them_a_digger_a_crane_and_a_hammer(self):
        machines = {piece.split("-")[3] for pieces in self.pieces.values() for piece in pieces
                    if piece.startswith("pasters-machine-")}
        carriers = [name for name, pieces in self.pieces.items()
                    if any(piece.startswith("pasters-machine-") for piece in pieces)]
        self.assertGreaterEqual(len(carriers), 8)
        self.assertLessEqual({"excavator", "crane", "hammer"}, machines)

    def test_every_model_is_built_and_test_driven_by_a_play_script(self):
        scripts = Path(__file__).parent.parent / "play/editor"
        played = {line.split("MODEL=")[1].split()[0] for script in ("course_models.play", "working_models.play")
                  for line in (scripts / script).read_text().splitlines() if line.startswith("# run: --set MODEL=")}
        self.assertEqual(set(self.pieces), played)

    def test_a_build_without_the_game_has_four_models_and_no_machine(self):
        last = [model["name"] for model in self.groups[-1]]
        self.assertEqual(len(last), 4)
        self.assertFalse([name for name in last if any("machine" in piece for piece in self.pieces[name])])


if __name__ == "__main__":
    unittest.main()
