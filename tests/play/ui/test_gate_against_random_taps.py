"""Random taps on the open parental gate, as a toddler's mashing, must not reach the parents' page with its store pages:
at most one of twenty seeds may. The monkey stays in the home scene, so after a wrong answer closes the gate it may
tap the button that opens it again; each run counts as a whole."""

import os
import re
import subprocess
import unittest

PLAYTEST = os.environ["PLAYTEST"]
SEEDS = range(1, 21)
SCRIPT = """
expect scene scene_home
wait 2000
tap ui1-i.png
expect visible calculater/base.png
monkey 3000 here
"""


def scenes_reached(seed):
    result = subprocess.run([PLAYTEST, "--seed", str(seed), "-"], input=SCRIPT, capture_output=True, text=True,
                            timeout=600)
    if result.returncode != 0:
        raise AssertionError(f"seed {seed}: {result.stderr}")
    return re.findall(r"^monkey (\S+) \d+$", result.stdout, re.MULTILINE)


class GateAgainstRandomTapsTest(unittest.TestCase):
    def test_at_most_one_seed_in_twenty_reaches_the_parents_page(self):
        passed = [seed for seed in SEEDS if any(scene.endswith("scene_purchase") for scene in scenes_reached(seed))]
        print(f"the monkey passed the gate in {len(passed)} of {len(SEEDS)} runs")
        self.assertLessEqual(len(passed), 1, f"the monkey passed the gate with the seeds {passed}")


if __name__ == "__main__":
    unittest.main()
