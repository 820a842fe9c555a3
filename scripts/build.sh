#!/usr/bin/env bash
# Configures and builds the project in Release into build/ (or the folder given as $1); further
# arguments go to CMake as they are (such as -DTERVALO_WITH_QT=OFF or -DTERVALO_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel
