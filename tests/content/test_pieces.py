"""Checks the baked pieces against what the app expects of them. BAKED_RESOURCES names the resource folder."""
import json
import os
import subprocess
import unittest
from pathlib import Path
from string import ascii_lowercase, digits

RESOURCES = Path(os.environ["BAKED_RESOURCES"])
EDITOR_SET, THUMB_SET = "assets/images/scene/draw/blocks", "assets/levels/blocks/images"
LAYERED_TABS = {"1": "blocks/normal", "3_1": "blocks/equip", "3_head": "blocks/head", "3_body": "blocks/body",
                "3_front": "blocks/front", "3_back": "blocks/back", "2": "equips/tire", "5_baffle": "pasters/baffle",
                "5_large": "pasters/large", "5_2": "pasters/letter"}
PER_COLOR_TABS = {"5_window": "pasters/window", "5_deco": "pasters/deco"}
PLAIN_TABS = {"5_1": "pasters/mix", "5_3": "pasters/character", "5_logo": "pasters/logo"}
STRIPE_COLORS = "black grey white blue red yellow green".split()

# Names that the app's own tables hold: wheels, what old stickers become, stretchable stickers and attachments.
NAMED_IN_CODE = {
    "equips-tire-{}-3": [*range(1, 6), *range(7, 25), "grey"],
    "pasters-letter-nil-{}": ascii_lowercase,
    "pasters-number-nil-{}": digits,
    "pasters-paster-nil-{}": [22, 28],
    "pasters-stair-{}-1": ["black", "gray", "red", "yellow"],
    "pasters-character-animal-{}": ["cayman", "dog", "frog", "lion", "tiger", "wolf", "hippo"],
    "pasters-mix-spine-guang{}": [2, 3],
    "pasters-new-{}": ["pasters-80", "pasters-82", "icecream-20", "food-6", "food-7", "yanchong-1", "yanchong-2",
                       "yanchong-3", "fire-7", "taxi-2", "taxi-3", "stick-1"],
    "pasters-line-deco-{}": [*range(1, 11), *range(12, 18)],
    "pasters-line-color-{}": [*range(1, 6), *range(7, 11)],
    "pasters-line_deco-{}-2": STRIPE_COLORS,
    "pasters-line_color-{}-6": STRIPE_COLORS,
    "pasters-racecar_deco-{}-25": STRIPE_COLORS,
    "pasters-racecar_deco-{}-26": STRIPE_COLORS,
    "equips-light-{}": ["green-3", "red-2", "police-1", "police-2"],
    "pasters-car-light-{}": [1, "red", "blue", "orange"],
    "pasters-cons-chinmeny-{}": [1, 2, 3],
    "pasters-truck-deco-{}": [3],
}


def load(path):
    return json.loads((RESOURCES / path).read_text())


def keys_of(layout):
    return [element["key"] for element in load(f"assets/layout/{layout}.json")["layout"][0]["children"]]


def frames_of(sheet):
    return load(f"assets/images/sprite/{sheet}.json")["frameIndex"]


def stem_of(name, picture_set=EDITOR_SET):
    directory = "blocks" if name.startswith(("equips-window", "equips-light")) else name.split("-")[0]
    return f"{picture_set}/{directory}/{name}"


def pixels_of(path):
    """Red, green, blue and alpha, four bytes a pixel."""
    image = subprocess.run(["pngtopam", "-alphapam", RESOURCES / path], capture_output=True, check=True).stdout
    return image.split(b"ENDHDR\n", 1)[1]


class PiecesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sizes = load("assets/image_info.json")
        cls.colors = load("assets/block_colors_info.json")
        cls.dictionary = load("assets/images/blocks_dictionary.json")

    def assert_drawable(self, name, category):
        """Follows the app's way from a name to its pictures."""
        fields = name.split("-")
        key = "-".join([*fields[:2], "white", *fields[3:]])
        rows = self.dictionary.get(category, {})
        stems = [name]
        if key in rows and rows.get(name) != "normal":
            layers = [entry[0].split(";")[0] for entry in load(f"{stem_of(key)}/list.json")]
            stems = [key, *(f"{key}/{layer}" for layer in layers)]
        for stem in stems:
            for picture_set in (EDITOR_SET, THUMB_SET):
                self.assertTrue(f"{stem_of(stem, picture_set)}.png" in self.sizes, f"{name} lacks {stem}")

    def test_every_name_in_the_code_has_a_picture(self):
        for pattern, values in NAMED_IN_CODE.items():
            for value in values:
                self.assert_drawable(pattern.format(value), None)

    def test_every_card_gives_a_piece_in_every_color(self):
        for layout, category in (LAYERED_TABS | PER_COLOR_TABS | PLAIN_TABS).items():
            keys = keys_of(layout)
            if category != "pasters/large":  # the machines' tab
                self.assertGreaterEqual(len(keys), 12, category)
            for color in self.colors.get(category, [{"name": "white"}]):
                for key in keys:
                    self.assert_drawable(key.replace("white", color["name"]), category)

    def test_every_card_has_its_frames(self):
        for layout, category in LAYERED_TABS.items():
            layered = load(f"assets/images/sprite/{category}/dict.json")
            wanted = {f"{key}/{entry[0].split(';')[0]}" for key,
                      (_, _, entries) in layered.items() for entry in entries}
            self.assertLessEqual(wanted, set(frames_of(f"{category}/pieces")))
            self.assertLessEqual(set(keys_of(layout)), {*layered, *frames_of(f"{category}/normal")})
        for layout, category in PER_COLOR_TABS.items():
            white = frames_of(f"{category}/white")
            self.assertLessEqual(set(keys_of(layout)), {*white, *frames_of(f"{category}/normal")})
            for color in (entry["name"] for entry in self.colors[category]):
                self.assertEqual(frames_of(f"{category}/{color}"),
                                 {key.replace("white", color): index for key, index in white.items()})
        for layout, category in PLAIN_TABS.items():
            self.assertEqual(set(keys_of(layout)), set(frames_of(category)))

    def test_bricks_are_whole_units_with_a_low_top_part(self):
        for layout, category in LAYERED_TABS.items():
            for key in keys_of(layout) if category.startswith("blocks") else ():
                width, height = self.sizes[f"{stem_of(key)}.png"]
                self.assertTrue(width % 136 == 0 and 0 < height % 102 < 51, f"{key} is {width} x {height}")

    def test_tinted_layers_add_up_to_the_picture(self):
        stem = stem_of("blocks-head-white-3")
        whole, shape, details = (pixels_of(f"{stem}{part}.png") for part in ("", "/shape", "/details"))
        paint = next(entry["color"]["r"] for entry in self.colors["blocks/head"] if entry["name"] == "white")
        errors = []
        for red in range(0, len(whole), 4):
            if whole[red + 3] == 255:
                cover = details[red + 3] / 255
                errors.append(abs(details[red] * cover + paint * shape[red + 3] / 255 * (1 - cover) - whole[red]))
        self.assertLess(max(errors), 8)
        self.assertGreater(details[3::4].count(0), len(errors) / 4)  # or the paint would not show


if __name__ == "__main__":
    unittest.main()
