#!/usr/bin/env bash
# Runs the whole `make test` N times in a row beside a CPU hog on every core this process may use
# (stress-ng --cpu), and reports each run: passed or failed, its time, the load averages (1, 5
# and 15 minutes) at its start and end, and the lowest, mean and highest 1-minute load average
# seen every 10 s during it. Each run's output goes to build-soak/run-I.log; a failed run's
# failed tests are shown.
# Usage: scripts/soak.sh N [MAKE_VARIABLE=VALUE...]   (e.g. JOBS=4 on a machine shared with others)
set -euo pipefail
runs=${1:?usage: scripts/soak.sh N [MAKE_VARIABLE=VALUE...]}
shift
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
logs=build-soak
mkdir -p "$logs"

stress-ng --cpu "$(nproc)" --quiet &
hog=$!
sampler=''
trap 'kill "$hog" $sampler 2>/dev/null || true; wait 2>/dev/null || true' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }

# Writes the 1-minute load average every 10 s into the file $1 until killed.
sample_load() {
    while sleep 10; do cut -d' ' -f1 /proc/loadavg; done >"$1"
}

# The lowest, mean and highest of the samples in the file $1.
load_seen() {
    awk 'NR == 1 || $1 < low { low = $1 } $1 > high { high = $1 } { sum += $1 }
        END { if (NR) printf "%.1f / %.1f / %.1f", low, sum / NR, high; else print "no sample" }' "$1"
}

passed=0
for ((run = 1; run <= runs; run++)); do
    log=$logs/run-$run.log
    before=$(load)
    start=$SECONDS
    result=FAILED
    sample_load "$logs/load-$run.txt" &
    sampler=$!
    if make test "$@" >"$log" 2>&1; then
        result=passed
        passed=$((passed + 1))
    fi
    kill "$sampler"
    wait "$sampler" 2>/dev/null || true
    sampler=''
    printf 'run %d of %d: %s in %d s; load average %s at the start, %s at the end; %s lowest / mean / highest\n' \
        "$run" "$runs" "$result" $((SECONDS - start)) "$before" "$(load)" "$(load_seen "$logs/load-$run.txt")"
    [ "$result" = passed ] || grep -E '\(Failed\)|\(Timeout\)|^not ok|FAILED:' "$log" | sed 's/^/    /'
done
echo "$passed of $runs runs passed"
[ "$passed" -eq "$runs" ]
