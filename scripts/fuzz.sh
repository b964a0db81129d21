#!/usr/bin/env bash
# Fuzzes the profile reader and writer for a bounded number of inputs.
# Usage: scripts/fuzz.sh [runs]   (default 200000; build folder: $FUZZ_BUILD or build-fuzz)
set -euo pipefail

runs=${1:-200000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSETSUNA_FUZZ=ON -DSETSUNA_TESTS=OFF -DSETSUNA_QT=OFF
cmake --build "$build" --target profile_fuzz

# Inputs the fuzzer finds go to a scratch folder, so the seed corpus stays as written.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
# Its running commentary goes to a log; the end of it is shown, all of it on a failure.
log="$build/fuzz.log"
if ! "$build/tests/fuzz/profile_fuzz" -runs="$runs" -artifact_prefix="$build/" \
    -print_final_stats=1 "$found" "$root/tests/fuzz/corpus" >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
grep -E "^(Done|stat::number_of_executed_units)" "$log"
