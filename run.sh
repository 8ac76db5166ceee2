#!/usr/bin/env bash
# Installs what is missing, builds the app, bakes its content and opens it. With --build-only it stops before opening.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    "" | --build-only) ;;
    *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

tools/install_packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release

[ "${1:-}" = --build-only ] || exec build/release/bin/dozomat
