"""The property-list writer and the files it bakes for the scene readers."""
import os
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[2] / "content"))

from plists import AUTHOR, point, rect, write_plist
from plists.sampler import bezier, curve, sampler_scene

RESOURCES = Path(os.environ.get("BAKED_RESOURCES", "build/dev/share/dozomat"))
ELEMENT_TAGS = ("<key>", "<string>", "<real>", "<integer>", "<true/>", "<false/>", "<dict>", "</dict>", "<array>",
                "</array>")


class WriterTest(unittest.TestCase):
    def test_writes_one_element_a_line_with_its_keys_in_order(self):
        text = write_plist({"b": [1, 2.5, True, "x", {}], "a": {"z": point(1, -2), "y": rect(0, 0, 4, 2)}})
        body = text.splitlines()[3:-1]
        self.assertTrue(all(sum(line.count(tag) for tag in ELEMENT_TAGS) == 1 for line in body), body)
        self.assertLess(text.index("<key>a</key>"), text.index("<key>b</key>"))
        self.assertIn("<integer>1</integer>\n<real>2.5</real>\n<true/>\n<string>x</string>\n", text)
        self.assertIn("<string>{1, -2}</string>", text)
        self.assertIn("<string>{{0, 0}, {4, 2}}</string>", text)
        self.assertIn(AUTHOR, text.splitlines()[1])

    def test_refuses_what_the_reader_would_not_read_back(self):
        for value in ("a &amp; b", "<b>", "two\nlines", float("nan"), float("inf"), None, b"bytes"):
            with self.subTest(value=value), self.assertRaises((ValueError, TypeError)):
                write_plist({"key": value})
        with self.assertRaises(ValueError):
            write_plist({"k<ey": 1})
        with self.assertRaises(TypeError):
            write_plist([1, 2])

    def test_closes_a_closed_bezier_with_a_curve_of_its_own(self):
        shape = bezier("loop", [curve((0, 0), (10, 0)), curve((10, 0), (5, 8))], closed=True)
        curves = shape["TextureProperties"]["Curves"]
        self.assertEqual(len(curves), 3)
        self.assertEqual(curves[-1]["EndPoint"], curves[0]["StartPoint"])
        already = bezier("ring", [curve((0, 0), (10, 0)), curve((10, 0), (0, 0))], closed=True)
        self.assertEqual(len(already["TextureProperties"]["Curves"]), 2)

    def test_every_sprite_of_the_sampler_has_a_scale(self):
        text = sampler_scene()
        self.assertEqual(text.count("<key>NodeType</key>\n<string>LHSprite</string>"), text.count("<key>Scale</key>"))


class BakedTest(unittest.TestCase):
    def test_the_brick_document_has_the_sheets_the_icons_ask_for(self):
        text = (RESOURCES / "assets/levels/blocks/sprites/blocks.pshs").read_text()
        for sheet in ("blocks", "blocks_red", "blocks_dark_green", "equips", "pasters"):
            self.assertIn(f"<key>SheetName</key>\n<string>{sheet}</string>", text)
            self.assertTrue((RESOURCES / f"assets/levels/blocks/sprites/{sheet}.png").is_file(), sheet)
        self.assertIn("<key>blocks-block-red-2</key>", text)
        self.assertIn("<key>equips-tire-1-3</key>", text)


if __name__ == "__main__":
    unittest.main()
