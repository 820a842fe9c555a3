#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in the normal Release build, then in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang-14, its own folder), where any report
# fails the test that caused it. A third build, of the engine alone without Qt, runs the engine's
# tests. Warnings are errors in all three. All always run; the script fails when any fails.
# TERVALO_BUILD_DIR, TERVALO_ASAN_BUILD_DIR and TERVALO_ENGINE_BUILD_DIR override the folders
# (build/, build-asan/, build-engine/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TERVALO_BUILD_DIR:-"$root/build"}
asan=${TERVALO_ASAN_BUILD_DIR:-"$root/build-asan"}
engine=${TERVALO_ENGINE_BUILD_DIR:-"$root/build-engine"}
jobs=$(nproc)

"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"

status=0
echo "== Release build and tests ($build)"
"$root/scripts/build.sh" "$build" -DTERVALO_WERROR=ON
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

echo "== AddressSanitizer + UBSan build and tests ($asan)"
CXX=clang++-14 cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTERVALO_SANITIZE=ON -DTERVALO_WERROR=ON >/dev/null
cmake --build "$asan" --parallel
# A report ends the process with exit code 86; leaks are reported too.
export ASAN_OPTIONS=exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=exitcode=86:print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/cmake/lsan-suppressions.txt
[[ -x /usr/bin/llvm-symbolizer-14 ]] && export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
(cd "$asan" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS ASAN_SYMBOLIZER_PATH

echo "== Engine alone, without Qt ($engine)"
# Qt may be installed here; CMake is told not to find it, so that the build shows the engine
# needs none of it.
"$root/scripts/build.sh" "$engine" -DTERVALO_WITH_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DTERVALO_WERROR=ON
(cd "$engine" && ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

if ((status)); then
    echo "Tests FAILED (see above)"
else
    echo "All tests passed in all three builds"
fi
exit $status
