#!/usr/bin/python3
"""Bakes the sources in this folder into the app's resource folder. See docs/content.md."""
import argparse
import os
import sys
from pathlib import Path


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource folder to fill")
    parser.add_argument("--work", type=Path, help="folder for records and contact sheets (default: OUT/../../content)")
    parser.add_argument("--tools", type=Path, help="folder of the built programs; also bakes the tool families")
    parser.add_argument("--sheets", action="store_true", help="also write contact sheets to WORK/sheets")
    parser.add_argument("--sources", type=Path, default=Path(__file__).parent, help="where to look for families")
    parser.add_argument("only", nargs="*", metavar="FAMILY", help="bake only these families, or those below them")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    work = (arguments.work or out.parent.parent / "content").resolve()
    sys.pycache_prefix = str(work / "pycache")  # set before the imports below, to keep the source tree clean
    from pipeline.bakery import bake
    from pipeline.settings import BakeError, Settings

    settings = Settings(
        sources=arguments.sources.resolve(), out=out, work=work,
        cache=Path(os.environ.get("DOZOMAT_BAKE_CACHE") or work / "cache").resolve(),
        tools=arguments.tools and arguments.tools.resolve(),
        jobs=int(os.environ.get("DOZOMAT_BAKE_JOBS") or os.cpu_count()),
        sheets=arguments.sheets, only=tuple(name.strip("/") for name in arguments.only))
    sys.path.insert(0, str(settings.sources))
    try:
        bake(settings)
    except BakeError as error:
        sys.exit(f"bake: error: {error}")


if __name__ == "__main__":
    if os.environ.get("PYTHONHASHSEED") != "0":  # sets of strings must iterate alike in every run
        os.execve(sys.executable, [sys.executable, *sys.argv], {**os.environ, "PYTHONHASHSEED": "0"})
    main()
