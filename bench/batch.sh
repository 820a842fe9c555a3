#!/usr/bin/env bash
# The batch benchmark: `tervalo-cli batch --jobs 1` against a pandas/numpy script doing the same
# conversions, side by side in one run, then peak memory at N and 5N rows and the --jobs scaling
# on 4 cores. Whole processes, medians of RUNS runs, each run pinned with taskset.
#
#   bash bench/batch.sh [BUILD_FOLDER] [N] [RUNS]      (defaults: build, 200000, 3)
#
# Needs python3-pandas (Debian's /usr/bin/python3), GNU time and taskset (util-linux).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
n=${2:-200000}
runs=${3:-3}
cli="$build/cli/tervalo-cli"
python=/usr/bin/python3
[[ -x "$cli" ]] || { echo "no $cli: build first (bash scripts/build.sh)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config # the user's settings stay out of the runs

big=$((5 * n))
echo "Generating $n and $big random coals (proximate AR, ultimate MF) in $work"
"$python" "$root/bench/make_fuel_table.py" "$n" "$work/fuels-n.csv" 1
"$python" "$root/bench/make_fuel_table.py" "$big" "$work/fuels-5n.csv" 2

# Runs a command RUNS times; prints the median wall time and the median CPU time (user + system)
# in seconds and the largest peak RSS in KiB. On a busy machine the CPU time is the steadier
# figure of the two. The command's output goes to a file in the work folder, as a user's would.
measure() {
    local cpus=$1
    shift
    local times=() cpu=() rss=0
    for ((r = 0; r < runs; ++r)); do
        /usr/bin/time -f "%e %U %S %M" -o "$work/time" taskset -c "$cpus" "$@" >"$work/out.csv"
        read -r seconds user system kib <"$work/time"
        times+=("$seconds")
        cpu+=("$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')")
        ((kib > rss)) && rss=$kib
    done
    echo "$(median "${times[@]}") $(median "${cpu[@]}") $rss"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

rate() { awk -v rows="$1" -v s="$2" 'BEGIN { printf "%.0f", rows / s }'; }

echo "load average before the runs: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
read -r batch_s batch_cpu batch_kib < <(measure 0 "$cli" batch --jobs 1 "$work/fuels-n.csv")
cp "$work/out.csv" "$work/batch-n.csv"
read -r pandas_s pandas_cpu pandas_kib < <(measure 0 "$python" "$root/bench/batch_pandas.py" \
    "$work/fuels-n.csv" /dev/stdout)
cp "$work/out.csv" "$work/pandas-n.csv"
read -r batch5_s _ batch5_kib < <(measure 0 "$cli" batch --jobs 1 "$work/fuels-5n.csv")

# The two programs must agree before their speeds mean anything.
agreement=$("$python" - "$work/batch-n.csv" "$work/pandas-n.csv" <<'EOF'
import sys
import numpy as np
import pandas as pd
a, b = pd.read_csv(sys.argv[1]), pd.read_csv(sys.argv[2])
assert list(a.columns) == list(b.columns) and len(a) == len(b), "different tables"
worst = 0.0
for column in a.columns[2:]:
    if a[column].dtype == object or b[column].dtype == object:  # the rank and the notes
        x, y = a[column].fillna("").astype(str), b[column].fillna("").astype(str)
        assert (x == y).all(), f"texts differ in {column}"
        continue
    x, y = a[column].to_numpy(float), b[column].to_numpy(float)
    assert (np.isnan(x) == np.isnan(y)).all(), f"empty cells differ in {column}"
    both = ~np.isnan(x)
    if both.any():
        worst = max(worst, float((np.abs(x[both] - y[both]) /
                                  np.maximum(np.abs(x[both]), 1e-300)).max()))
print(f"{worst:.3g}")
EOF
)

echo
echo "| $n fuels, one core | wall [s] | fuels/s | CPU [s] | fuels per CPU second | peak RSS [KiB] |"
echo "|---|---|---|---|---|---|"
echo "| tervalo-cli batch --jobs 1 | $batch_s | $(rate "$n" "$batch_s") | $batch_cpu |" \
    "$(rate "$n" "$batch_cpu") | $batch_kib |"
echo "| pandas/numpy script | $pandas_s | $(rate "$n" "$pandas_s") | $pandas_cpu |" \
    "$(rate "$n" "$pandas_cpu") | $pandas_kib |"
awk -v b="$batch_s" -v p="$pandas_s" -v bc="$batch_cpu" -v pc="$pandas_cpu" \
    'BEGIN { printf "batch / pandas speed: %.1fx (wall), %.1fx (CPU)\n", p / b, pc / bc }'
echo "largest relative difference between their values: $agreement"
echo
echo "batch peak RSS: $batch_kib KiB at $n rows, $batch5_kib KiB at $big rows" \
    "($(awk -v a="$batch_kib" -v b="$batch5_kib" 'BEGIN { printf "%.2f", b / a }')x)," \
    "$(rate "$big" "$batch5_s") fuels/s"

echo
echo "| $big fuels on 4 cores (taskset -c 0-3) | seconds | fuels/s | scaling |"
echo "|---|---|---|---|"
base=
for jobs in 1 2 4; do
    read -r s _ _ < <(measure 0-3 "$cli" batch --jobs "$jobs" "$work/fuels-5n.csv")
    cmp -s "$work/out.csv" "$work/batch-5n-1.csv" 2>/dev/null || [[ $jobs == 1 ]] ||
        { echo "--jobs $jobs wrote other bytes than --jobs 1"; exit 1; }
    [[ $jobs == 1 ]] && cp "$work/out.csv" "$work/batch-5n-1.csv" && base=$s
    echo "| --jobs $jobs | $s | $(rate "$big" "$s") |" \
        "$(awk -v b="$base" -v s="$s" 'BEGIN { printf "%.2f", b / s }') |"
done
