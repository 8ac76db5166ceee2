#!/usr/bin/env bash
# Installs what is missing, checks formatting and layering, and runs every test. Needs no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh

echo "Checking formatting and layers"
find src tests tools bench -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror
/usr/bin/python3 tools/check_layers.py

cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
