#!/usr/bin/env python3
"""Plays home, the editor, every level and the whole loop with every frame drawn, and prints a table of frame times:
at 1024 x 768, and at 1920 x 1080 beside the same run with blending switched off in the software GL (the floor).

    bench/smooth.py [--build build/release] [--slow MS] [--large-only] [WORD ...]

With words, only the rows whose names hold one of them are measured. A figure that misses its target is set in bold,
and the exit status is then 1. docs/performance.md explains the columns.
"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import time
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "tests" / "play"
SCREEN = ["--device", "desktop", "--size", "1024x768"]
LARGE_SCREEN = ["--device", "desktop", "--size", "1920x1080"]
LARGE_PIXELS = 1920 * 1080
NO_BLEND = {"LP_PERF": "no_blend"}
LAUNCHES = 5
LAUNCH_LIMIT_MS = 1000


class Column(NamedTuple):
    """One figure of playtest's `stats`, the most that it may be, and the rows held to less, by name."""
    key: str
    title: str
    digits: int = 0
    limit: float = float("inf")
    row_limits: dict = {}

    def is_missed(self, name, figures):
        return figures[self.key] > self.row_limits.get(name, self.limit)

    def cell(self, name, figures):
        text = f"{figures[self.key]:.{self.digits}f}"
        return f"**{text}**" if self.is_missed(name, figures) else text


COLUMNS = [
    Column("frames", "frames"),
    Column("frame_ms_p50", "p50", 1, 8),
    Column("frame_ms_p99", "p99", 1, 16.7),
    Column("frame_ms_max", "worst", 0, 50),
    Column("covered_ms_max", "worst covered", 0, 400),
    Column("frame_cpu_ms", "processor", 1),
    Column("draw_calls_max", "draw calls", 0, 150),
    Column("peak_rss_mb", "peak MB", 0, 450),
]

# At 1920 x 1080 the frame's middle is not held, and the editor's worst frames and memory are held to less.
EDITOR = "editor_drag"
LARGE_COLUMNS = [
    COLUMNS[0],
    COLUMNS[1]._replace(limit=float("inf")),
    COLUMNS[2],
    COLUMNS[3]._replace(row_limits={EDITOR: 33}),
    COLUMNS[4]._replace(row_limits={EDITOR: 100}),
    COLUMNS[5],
    Column("floor_cpu_ms", "floor", 1),
    Column("blend_cost", "to floor", 2, 1.25),
    Column("blended_mpx", "blended MP", 2, 1.5 * LARGE_PIXELS / 1e6),
    Column("opaque_mpx", "opaque MP", 2),
    Column("submit_ms", "submit ms", 2, 0.5),
    COLUMNS[6],
    COLUMNS[7]._replace(row_limits={EDITOR: 350}),
]


def scripts():
    """The rows of the table, as {name: play script}."""
    rows = {script.stem: script for script in sorted((ROOT / "bench" / "play").glob("*.play"))}
    for script in sorted((PLAY / "levels").glob("*/level*.play")):
        rows[f"{script.parent.name}/{script.stem}"] = script
    rows["whole_loop"] = PLAY / "whole_loop.play"
    return rows


def first_run_options(script):
    """The options of a script's first "# run:" line, which name its vehicle."""
    runs = [line.removeprefix("# run:") for line in script.read_text().splitlines() if line.startswith("# run:")]
    return shlex.split(runs[0]) if runs else []


def play(playtest, commands, options=(), environment=None, screen=SCREEN):
    """Runs the commands. Answers their figures, with the time from the program's start to their end as `run_ms`."""
    start = time.monotonic()
    with subprocess.Popen([playtest, *options, *screen, "--draw", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True, env={**os.environ, **(environment or {})}) as process:
        process.stdin.write(f"{commands}\nstats\n")
        process.stdin.close()
        reports = [{**json.loads(line), "run_ms": (time.monotonic() - start) * 1000}
                   for line in process.stdout if line.startswith('{"frames"')]
    return reports[-1] if process.returncode == 0 else None


def print_row(cells):
    print(f"| {' | '.join(cells)} |", flush=True)


def measure_frames(playtest, rows, options, columns=COLUMNS, measure=None):
    """Prints the table, and answers whether every row met every target."""
    measure = measure or (lambda commands, row_options: play(playtest, commands, row_options))
    print_row(["", *(column.title for column in columns)])
    print_row(["---", *("--:" for _ in columns)])
    all_met = True
    for name, script in rows.items():
        figures = measure(f"include {os.path.relpath(script)}", [*first_run_options(script), *options])
        print_row([name, *(column.cell(name, figures) for column in columns)] if figures else
                  [name, "**the script failed**"])
        all_met &= bool(figures) and not any(column.is_missed(name, figures) for column in columns)
    return all_met


def measure_large(playtest, commands, options):
    """A row at 1920 x 1080, with the floor: the same run with no blending, taken turn about with it."""
    figures = play(playtest, commands, options, screen=LARGE_SCREEN)
    floor = play(playtest, commands, options, environment=NO_BLEND, screen=LARGE_SCREEN)
    if not figures or not floor:
        return None
    return {**figures, "floor_cpu_ms": floor["frame_cpu_ms"],
            "blend_cost": figures["frame_cpu_ms"] / max(floor["frame_cpu_ms"], 1e-9)}


def measure_launch(playtest):
    """Prints the time to the first picture of home. The stepped clock leaves the splash's waits out of it."""
    all_met = True
    for title, environment in [("Launch", {}), ("With no cached shaders", {"MESA_SHADER_CACHE_DISABLE": "true"})]:
        runs = [play(playtest, "expect scene scene_home", environment=environment) for _ in range(LAUNCHES)]
        median = statistics.median(run["run_ms"] for run in runs)
        print(f"{title}: {median:.0f} ms, the median of {LAUNCHES}.", flush=True)
        all_met &= median <= LAUNCH_LIMIT_MS
    return all_met


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release", help="the build folder")
    parser.add_argument("--slow", metavar="MS", help="report each frame that takes longer, with its script line")
    parser.add_argument("--large-only", action="store_true", help="only the table at 1920 x 1080")
    parser.add_argument("words", nargs="*", metavar="WORD", help='part of a row\'s name, or "launch"')
    arguments = parser.parse_args()

    def is_wanted(name):
        return not arguments.words or any(word in name for word in arguments.words)

    playtest = arguments.build / "bin" / "playtest"
    rows = {name: script for name, script in scripts().items() if is_wanted(name)}
    print(f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f} at the start.\n")
    all_met = not is_wanted("launch") or measure_launch(playtest)
    options = ["--slow", arguments.slow] if arguments.slow else []
    if rows and not arguments.large_only:
        print()
        all_met &= measure_frames(playtest, rows, options)
    if rows:
        print("\nAt 1920 x 1080, beside the floor with no blending:\n")
        all_met &= measure_frames(playtest, rows, options, LARGE_COLUMNS,
                                  lambda commands, row_options: measure_large(playtest, commands, row_options))
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
