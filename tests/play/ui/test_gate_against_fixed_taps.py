"""A child who taps the parental gate in the same way at every opening, whichever way that is, must not reach the
parents' page: at most 3 % of the openings may pass, for each way below, over 40 seeds of 25 openings.

A way is the places of the keys tapped, numbered from the keypad's top left along its rows, as the keys are named. The
gate takes the first two keys typed, and those alone decide. An opening that passes leaves the home scene, which ends
the run at that opening's check; the run then goes on from the next opening with a seed of its own, since the same
seed would ask the same questions again."""

import os
import re
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor

PLAYTEST = os.environ["PLAYTEST"]
SEEDS = range(1, 41)
OPENINGS = 25
MOST_PASSING = 0.03
# The places of the two keys that a child taps at the n-th opening.
WAYS = {
    "the keys in turn": lambda n: (1, 2),
    "the keys in reverse": lambda n: (9, 8),
    "the keys by columns": lambda n: (1, 4),
    "two new keys at each opening": lambda n: (2 * n % 9 + 1, (2 * n + 1) % 9 + 1),
    "one key twice": lambda n: (n % 9 + 1, n % 9 + 1),
}
START = "expect scene scene_home\nwait 2000\n"
# Once the gate has gone, a pass has put up the loading curtain, which leaves for the parents' page after 500 ms.
OPENING = """tap ui1-i.png
expect visible gate>key9
wait 300
tap gate>key{}
tap gate>key{}
expect not visible gate>key9
wait 600
expect scene scene_home within 0
"""
CHECK_LINE = OPENING.splitlines().index("expect scene scene_home within 0") + 1
# Every way in turn, in one run of the app for each seed.
TAPS = [(name, way(n)) for name, way in WAYS.items() for n in range(OPENINGS)]


def passed_openings(seed):
    """The indices in TAPS of the openings that passed."""
    passed, first = [], 0
    while first < len(TAPS):
        script = START + "".join(OPENING.format(*places) for _, places in TAPS[first:])
        run_seed = seed if first == 0 else seed * 1000 + first
        result = subprocess.run([PLAYTEST, "--seed", str(run_seed), "-"], input=script, capture_output=True, text=True,
                                timeout=600)
        if result.returncode == 0:
            break
        failure = re.match(r"-:(\d+): expect scene scene_home within 0\nnot met", result.stderr)
        opening, line = divmod(int(failure.group(1)) - START.count("\n") - 1, OPENING.count("\n")) if failure else (0, 0)
        if not failure or line + 1 != CHECK_LINE:
            raise AssertionError(f"seed {run_seed}: {result.stderr}")
        first += opening
        passed.append(first)
        first += 1
    return passed


class GateAgainstFixedTapsTest(unittest.TestCase):
    def test_no_way_of_tapping_passes_more_than_three_openings_in_a_hundred(self):
        with ThreadPoolExecutor(max_workers=2) as pool:
            passed = dict(zip(SEEDS, pool.map(passed_openings, SEEDS)))
        for name in WAYS:
            by_seed = [sum(TAPS[index][0] == name for index in indices) for indices in passed.values()]
            share = sum(by_seed) / (len(SEEDS) * OPENINGS)
            print(f"{name}: {sum(by_seed)} of {len(SEEDS) * OPENINGS} openings passed ({share:.3f}), "
                  f"in {sum(count > 0 for count in by_seed)} of {len(SEEDS)} runs")
            with self.subTest(name):
                self.assertLessEqual(share, MOST_PASSING)


if __name__ == "__main__":
    unittest.main()
