#!/usr/bin/env bash
# Start-up benchmark: the time from process start to the main window being shown (painted once)
# and the peak memory, of `tervalo` against a bare Qt Widgets window of the same size built by the
# same toolchain. Whole processes, each run with --quit-after-show; medians of RUNS runs.
#
#   bash bench/startup.sh [BUILD_FOLDER] [RUNS]
#
# Without a display the offscreen platform is used (as for the GUI tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
runs=${2:-21}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tervalo bare_window >/dev/null

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME=$tmp/config # the user's settings stay out of the runs

# One run: prints "milliseconds peak_kilobytes".
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$tmp/rss" "$@" --quit-after-show 2>/dev/null
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(tail -n 1 "$tmp/rss")"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$tmp/app"
: >"$tmp/bare"
for ((i = 0; i < 3; ++i)); do # warm the file cache and the font cache of both, unmeasured
    "$build/app/tervalo" --quit-after-show 2>/dev/null
    "$build/bench/bare_window" --quit-after-show 2>/dev/null
done
for ((i = 0; i < runs; ++i)); do # alternate, so that drifts of the machine hit both alike
    measure "$build/app/tervalo" >>"$tmp/app"
    measure "$build/bench/bare_window" >>"$tmp/bare"
done

app_ms=$(cut -d' ' -f1 "$tmp/app" | median)
app_kb=$(cut -d' ' -f2 "$tmp/app" | median)
bare_ms=$(cut -d' ' -f1 "$tmp/bare" | median)
bare_kb=$(cut -d' ' -f2 "$tmp/bare" | median)
printf 'platform: %s, runs: %d (medians)\n' "${QT_QPA_PLATFORM:-default}" "$runs"
printf '%-12s %10s %14s\n' "" "shown [ms]" "peak RSS [KiB]"
printf '%-12s %10d %14d\n' "tervalo" "$app_ms" "$app_kb"
printf '%-12s %10d %14d\n' "bare window" "$bare_ms" "$bare_kb"
awk -v a="$app_ms" -v b="$bare_ms" -v c="$app_kb" -v d="$bare_kb" \
    'BEGIN {printf "ratio        %10.2f %14.2f\n", a / b, c / d}'
