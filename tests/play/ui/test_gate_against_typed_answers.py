"""A child who knows the digits and types an answer on the parental gate by the digits that its keys show, opening the
gate again after each wrong answer, must not reach the parents' page: at most 3 % of the openings may pass, for each
way below, over 40 seeds of 30 openings.

A way is the answer that the child types, given the answer of the question that the gate showed at the opening before
(none at the first). One who has seen no question yet types a digit twice, which never passes, and that opening is not
counted. An opening that passes leaves the home scene, which ends the run at that opening's check; the run then goes on
from the next opening with a seed of its own, since the same seed would ask the same questions again.

To type the last opening's answer the child must know what the run will ask, so such a run is played twice with its
seed: first typing a digit twice at every opening, which shows each question, and then typing the answers. The second
run must show the same questions up to the opening that passes."""

import os
import re
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor

PLAYTEST = os.environ["PLAYTEST"]
SEEDS = range(1, 41)
OPENINGS = 30
MOST_PASSING = 0.03
NO_ANSWER = "11"
WAYS = {
    "1 then 2": lambda last: "12",
    "1 then 8": lambda last: "18",
    "the last opening's answer again": lambda last: last,
}
START = "expect scene scene_home\nwait 2000\n"
# Once the gate has gone, a pass has put up the loading curtain, which leaves for the parents' page after 500 ms.
OPENING = """tap ui1-i.png
expect visible gate>key9
wait 300
read_gate
tap_key {}
tap_key {}
expect not visible gate>key9
wait 600
expect scene scene_home within 0
"""
CHECK_LINE = OPENING.splitlines().index("expect scene scene_home within 0") + 1


def play(run_seed, answers):
    """The answers of the questions that the gate showed, and the index of the opening that passed, or None."""
    script = START + "".join(OPENING.format(*answer) for answer in answers)
    result = subprocess.run([PLAYTEST, "--seed", str(run_seed), "-"], input=script, capture_output=True, text=True,
                            timeout=600)
    asked = [str(int(a) * int(b)) for a, b in re.findall(r"^gate asks (\d+) x (\d+)$", result.stdout, re.MULTILINE)]
    if result.returncode == 0 and len(asked) == len(answers):
        return asked, None
    failure = re.match(r"-:(\d+): expect scene scene_home within 0\nnot met", result.stderr)
    opening, line = divmod(int(failure.group(1)) - START.count("\n") - 1, OPENING.count("\n")) if failure else (0, 0)
    if result.returncode == 0 or not failure or line + 1 != CHECK_LINE or opening != len(asked) - 1:
        raise AssertionError(f"seed {run_seed}: {result.stderr}")
    return asked, opening


def passed_openings(name, seed):
    """How many of the counted openings passed, and how many were counted."""
    way, last = WAYS[name], None
    passed = counted = first = 0
    while first < OPENINGS:
        run_seed = seed if first == 0 else seed * 1000 + first
        foreseen = play(run_seed, [NO_ANSWER] * (OPENINGS - first))[0] if way(None) is None else []
        answers, typed = [], []
        for question in foreseen or [None] * (OPENINGS - first):
            typed.append(way(last) is not None)
            answers.append(way(last) or NO_ANSWER)
            last = question
        asked, opening = play(run_seed, answers)
        if foreseen and asked != foreseen[:len(asked)]:
            raise AssertionError(f"seed {run_seed} asked {asked} where it had asked {foreseen}")
        shown = len(asked) if opening is None else opening + 1
        counted += sum(typed[:shown])
        passed += opening is not None and typed[opening]
        first += shown
        last = asked[-1]
    return passed, counted


class GateAgainstTypedAnswersTest(unittest.TestCase):
    def test_no_typed_answer_passes_more_than_three_openings_in_a_hundred(self):
        runs = [(name, seed) for name in WAYS for seed in SEEDS]
        with ThreadPoolExecutor(max_workers=2) as pool:
            results = dict(zip(runs, pool.map(lambda run: passed_openings(*run), runs)))
        for name in WAYS:
            by_seed = [results[name, seed] for seed in SEEDS]
            passed, counted = sum(p for p, _ in by_seed), sum(c for _, c in by_seed)
            print(f"{name}: {passed} of {counted} openings passed ({passed / counted:.3f}), "
                  f"in {sum(p > 0 for p, _ in by_seed)} of {len(SEEDS)} runs")
            with self.subTest(name):
                self.assertLessEqual(passed / counted, MOST_PASSING)


if __name__ == "__main__":
    unittest.main()
