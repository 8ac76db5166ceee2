"""Runs the real bake on small families written for each test."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "content" / "bake.py"
FAMILY = """
from kit import Picture, disc
def bake(out):
    print("ran", __package__)
    {}
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def write(self, path, text):
        path = self.root / "sources" / path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def family(self, name, statements, file="family.py"):
        self.write(f"{name}/{file}", FAMILY.format(statements))

    def bake(self, *more, succeeds=True):
        command = [sys.executable, BAKE, "--sources", self.root / "sources", "--out", self.out,
                   "--work", self.root / "work", *more]
        result = subprocess.run(command, capture_output=True, text=True, check=False,
                                env={**os.environ, "DOZOMAT_BAKE_CACHE": str(self.root / "cache")})
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def json(self, path):
        return json.loads((self.out / path).read_text())

    def test_a_layout_carries_its_settings_in_the_layer_names(self):
        self.family("a", 'from kit.layouts import folder, layer, write_layout; '
                         'write_layout(out, "x", [folder("card", [layer("go", Picture(8, 6, ""), 1, 2, button=1)])])')
        self.bake()
        self.assertEqual(self.json("x/layout.json")["layout"][0]["children"],
                         [{"name": "go;button=1", "key": "go", "type": "go", "x": 1, "y": 2, "width": 8, "height": 6}])
        self.assertTrue((self.out / "x/images/go.png").exists())

    def test_pictures_are_listed_at_their_pixel_size(self):
        self.family("a", 'p = Picture(30.5, 20, disc(9, 9, 9, "#f00")); out.picture("a.png", p); '
                         'out.picture("a.jpg", p); out.sheet("s", {"wide": p, "tall": Picture(8, 40, "")})')
        self.bake()
        sizes, sheet = self.json("assets/image_info.json"), self.json("s.json")
        self.assertEqual((sizes["a.png"], sizes["a.jpg"]), ([31, 20], [31, 20]))
        self.assertEqual((self.out / "a.png").read_bytes()[16:24], bytes([0, 0, 0, 31, 0, 0, 0, 20]))
        self.assertEqual((self.out / "a.jpg").read_bytes()[:2], b"\xff\xd8")
        self.assertEqual(sheet["sheet"]["frames"][sheet["frameIndex"]["tall"] - 1]["height"], 40)

    def test_only_families_whose_imports_changed_run_again(self):
        self.write("words/text.py", "WORD = 'one'")
        self.family("a", 'from words.text import WORD; out.text("a.txt", WORD)')
        self.family("b", 'out.text("b.txt", "b")')
        self.bake()
        self.assertEqual(self.bake(), "")
        self.write("words/text.py", "WORD = 'three'")
        self.assertEqual(self.bake(), "ran a\n")
        self.assertEqual((self.out / "a.txt").read_text(), "three")
        (self.out / "b.txt").unlink()
        self.assertEqual(self.bake(), "ran b\n")

    def test_stale_files_go_and_moved_files_stay(self):
        self.family("a", 'out.text("old/gone.txt", ""); out.text("moved.txt", "")')
        self.family("b", 'out.picture("b.png", Picture(4, 4, ""))')
        self.bake()
        self.family("a", "pass")
        self.family("c", 'out.text("moved.txt", "")')
        (self.root / "sources/b/family.py").unlink()
        self.bake()
        self.assertEqual(sorted(path.name for path in self.out.iterdir()), ["assets", "moved.txt"])
        self.assertEqual(self.json("assets/image_info.json"), {})

    def test_faults_fail_every_bake_and_name_the_item(self):
        self.family("b", 'out.text("b.txt", "")')
        for statements, message in (('out.refer("hook.png", by="the crane")', "the crane names hook.png"),
                                    ('out.text("b.txt", "")', "b.txt is made by both"),
                                    ('out.text("../up.txt", "")', "../up.txt"),
                                    ('out.picture("bad.png", Picture(4, 4, "<g"))', "bad.png")):
            with self.subTest(message):
                self.family("a", statements)
                self.assertIn(message, self.bake(succeeds=False))
                self.assertIn(message, self.bake(succeeds=False))

    def test_a_sound_is_synthesised_again_only_when_its_code_changes(self):
        self.write("a/length.py", "FRAMES = 100")
        self.write("a/hum.py", "from .length import FRAMES\ndef hum():\n    print('hummed')\n    return [.1] * FRAMES")
        self.family("a", 'from .hum import hum; out.sound("a.wav", hum)')
        self.assertIn("hummed", self.bake())
        self.family("a", 'from .hum import hum; out.sound("renamed.wav", hum)')
        self.assertNotIn("hummed", self.bake())
        self.write("a/length.py", "FRAMES = 2000")
        self.bake()
        with wave.open(str(self.out / "renamed.wav")) as sound:
            self.assertEqual(sound.getnframes(), 2000)

    def test_a_tool_family_follows_the_resources_it_uses(self):
        self.family("t", 'out.tool("copies", "cp", ["{resources}/a.txt", "{out}"], uses=["a."])', "tool_family.py")
        for text in ("one", "three"):
            self.family("a", f'out.text("a.txt", "{text}")')
            self.bake("--tools", "/bin")
            self.assertEqual((self.out / "copies/a.txt").read_text(), text)

    def test_the_app_refuses_a_level_whose_lists_name_what_it_does_not_know(self):
        tools = Path(os.environ["BAKED_RESOURCES"]).parents[1] / "bin"
        sprite = {"name": "sign", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": 0, "y": 0,
                  "width": 10, "height": 10, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 0}
        objects = [{**sprite, "custom_info": {"onLoad": lists}}
                   for lists in ("prop,visible=true;move_to,goal=sign,speed=2", "nudge;move_to,goal=sign,sped=2")]
        for index, sign in enumerate(objects):
            layout = {"layout": [{"name": "t", "type": "group", "children": [sign]}]}
            self.family("a", f'out.json("assets/levels/export/t/level.json", {layout!r})')
            if index == 0:
                self.bake("--tools", tools)
            else:
                message = self.bake("--tools", tools, succeeds=False)
                self.assertIn('assets/levels/export/t/level.json: object sign, onLoad: no action is called "nudge"',
                              message)
                self.assertIn('object sign, onLoad: move_to has no property "sped"', message)


if __name__ == "__main__":
    unittest.main()
