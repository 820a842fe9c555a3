#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in the normal Release build, then in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang-14, its own folder), where any report
# fails the test that caused it. A third build, of the engine alone without Qt, CLI11 or Google
# Benchmark, runs the engine's tests. A fourth, with ThreadSanitizer (clang-14, without Qt), runs
# the engine's and the batch's tests once more, where a data race fails the test that caused it.
# Warnings are errors in all four. All always run; the script fails when any fails.
# TERVALO_BUILD_DIR, TERVALO_ASAN_BUILD_DIR, TERVALO_ENGINE_BUILD_DIR and TERVALO_TSAN_BUILD_DIR
# override the folders (build/, build-asan/, build-engine/, build-tsan/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TERVALO_BUILD_DIR:-"$root/build"}
asan=${TERVALO_ASAN_BUILD_DIR:-"$root/build-asan"}
engine=${TERVALO_ENGINE_BUILD_DIR:-"$root/build-engine"}
tsan=${TERVALO_TSAN_BUILD_DIR:-"$root/build-tsan"}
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

echo "== Engine alone, without Qt, CLI11 or Google Benchmark ($engine)"
# They may be installed here; CMake is told not to find them, so that the build shows the engine
# needs none of them.
"$root/scripts/build.sh" "$engine" -DTERVALO_WITH_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_CLI11=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DTERVALO_WERROR=ON
(cd "$engine" && ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

echo "== ThreadSanitizer build of the engine and the batch, tests ($tsan)"
# The engine's threads are the batch's workers; the locale matrix runs the same programs again
# under other separators, which adds nothing here, so it is left out.
CXX=clang++-14 cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTERVALO_TSAN=ON -DTERVALO_WITH_QT=OFF \
    -DTERVALO_WERROR=ON >/dev/null
cmake --build "$tsan" --parallel
# A report ends the process with exit code 86.
export TSAN_OPTIONS=exitcode=86:halt_on_error=1:second_deadlock_stack=1
(cd "$tsan" && ctest --output-on-failure --parallel "$jobs" --timeout 600 -E '^locale\.') ||
    status=1
unset TSAN_OPTIONS

if ((status)); then
    echo "Tests FAILED (see above)"
else
    echo "All tests passed in all four builds"
fi
exit $status
