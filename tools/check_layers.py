#!/usr/bin/python3
"""Checks that includes point only down the layers, and that each library is included only where it belongs."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)

# The start of a library header's path, and the layer that wraps it.
LIBRARY_HOMES = {
    "SDL": "engine", "GLES": "engine", "EGL": "engine", "box2d/": "engine", "AL/": "engine", "sndfile": "engine",
    "pango/": "engine", "cairo": "engine", "curl/": "engine",
    "openssl/": "foundation", "zip.h": "foundation", "nlohmann/json.hpp": "foundation",
    "polyclipping/": "graphics", "clipper": "graphics",
}


def read_layers():
    return re.search(r"set\(DOZOMAT_LAYERS([^)]*)\)", (ROOT / "CMakeLists.txt").read_text()).group(1).split()


def faults_of(file, layers):
    layer = file.relative_to(SOURCES).parts[0]
    if layer not in layers:
        yield "lies in no layer"
        return
    allowed = layers[:layers.index(layer) + 1]
    for bracket, header in INCLUDE.findall(file.read_text()):
        if bracket == '"' and header.split("/")[0] not in allowed:
            yield f"includes {header}, which is not in {layer} or a layer below it"
        for prefix, home in LIBRARY_HOMES.items():
            if bracket == "<" and header.startswith(prefix) and layer != home:
                yield f"includes {header}, which only {home} may use"


def main():
    layers = read_layers()
    files = sorted(file for file in SOURCES.glob("*/**/*") if file.suffix in (".h", ".cpp"))
    faults = [f"{file.relative_to(ROOT)} {fault}" for file in files for fault in faults_of(file, layers)]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
