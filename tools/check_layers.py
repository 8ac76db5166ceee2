#!/usr/bin/python3
"""Checks that includes point only down the layers, that each library is included only where it belongs, and that no
two files define one type: the linker would silently mix them up."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)
NAMESPACE_EDGE = re.compile(r"namespace ?([\w:]*) \{$|\}  // namespace")
TYPE_DEFINITION = re.compile(r"(?:struct|class|enum class) (\w+)(?: final)?(?: :.*| \{.*)$")

# The start of a library header's path, and the layer that wraps it.
LIBRARY_HOMES = {
    "SDL": "engine", "GLES": "engine", "EGL": "engine", "box2d/": "engine", "AL/": "engine", "sndfile": "engine",
    "pango/": "engine", "cairo": "engine", "curl/": "engine", "libav": "engine", "libswscale/": "engine",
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


def types_of(file):
    """The full names of the types that a file defines outside its unnamed namespace."""
    namespaces = []
    for line in file.read_text().splitlines():
        if edge := NAMESPACE_EDGE.match(line):
            namespaces = namespaces[:-1] if edge.group(1) is None else namespaces + [edge.group(1)]
        elif (definition := TYPE_DEFINITION.match(line)) and all(namespaces):
            yield "::".join(namespaces + [definition.group(1)])


def name_clashes(files):
    homes = {}
    for file in files:
        for name in types_of(file):
            if homes.setdefault(name, file) != file:
                yield f"{file.relative_to(ROOT)} defines {name}, and so does {homes[name].relative_to(ROOT)}"


def main():
    layers = read_layers()
    files = sorted(file for file in SOURCES.glob("*/**/*") if file.suffix in (".h", ".cpp"))
    faults = [f"{file.relative_to(ROOT)} {fault}" for file in files for fault in faults_of(file, layers)]
    faults += name_clashes(files + sorted(ROOT.glob("tests/support/**/*.h")))
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
