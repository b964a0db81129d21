#!/usr/bin/env bash
# Runs the whole `make test` N times in a row beside a CPU hog on every core this process may use
# (stress-ng --cpu), and reports each run: passed or failed, its time, and the load averages
# (1, 5 and 15 minutes) at its start and end. Each run's output goes to build-soak/run-I.log;
# a failed run's failed tests are shown.
# Usage: scripts/soak.sh N [MAKE_VARIABLE=VALUE...]
set -euo pipefail
runs=${1:?usage: scripts/soak.sh N [MAKE_VARIABLE=VALUE...]}
shift
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
logs=build-soak
mkdir -p "$logs"

stress-ng --cpu "$(nproc)" --quiet &
hog=$!
trap 'kill "$hog" 2>/dev/null || true; wait "$hog" 2>/dev/null || true' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }

passed=0
for ((run = 1; run <= runs; run++)); do
    log=$logs/run-$run.log
    before=$(load)
    start=$SECONDS
    result=FAILED
    if make test "$@" >"$log" 2>&1; then
        result=passed
        passed=$((passed + 1))
    fi
    printf 'run %d of %d: %s in %d s; load average %s at the start, %s at the end\n' \
        "$run" "$runs" "$result" $((SECONDS - start)) "$before" "$(load)"
    [ "$result" = passed ] || grep -E '\(Failed\)|\(Timeout\)|^not ok|FAILED:' "$log" | sed 's/^/    /'
done
echo "$passed of $runs runs passed"
[ "$passed" -eq "$runs" ]
