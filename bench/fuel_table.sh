#!/usr/bin/env bash
# The fuel table window's figures: a 10,000-row table opened and calculated on 1 and on 4 worker
# threads (beside the engine's time for the same rows on one thread), and a 100,000-row table
# scrolled and sorted under Xvfb (the longest frame) with the window's memory.
#
#   bash bench/fuel_table.sh [BUILD_FOLDER]        (default: build)
#
# Needs xvfb-run (xvfb), taskset (util-linux) and python3-numpy for the random tables.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target fuel_table_benchmark >/dev/null
program="$build/bench/fuel_table_benchmark"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
/usr/bin/python3 "$root/bench/make_fuel_table.py" 10000 "$work/fuels-10k.csv" 1
/usr/bin/python3 "$root/bench/make_fuel_table.py" 100000 "$work/fuels-100k.csv" 2
run() { # cpus threads table
    echo "== $3 on $2 worker thread(s), cores $1"
    taskset -c "$1" xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
        "$program" "$3" "$2"
}
run 0 1 "$work/fuels-10k.csv"
run 0-3 4 "$work/fuels-10k.csv"
run 0-3 4 "$work/fuels-100k.csv"
