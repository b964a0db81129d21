#!/usr/bin/env bash
# Fuzzes the profile reader and writer, and the page's bitmap reader in a 64-bit and a 32-bit
# build (the page's sizes are 32 bits), each for a bounded number of inputs.
# Usage: scripts/fuzz.sh [runs]   (default 200000 each; build folders: $FUZZ_BUILD or build-fuzz,
# and the same with -32 for the 32-bit build)
set -euo pipefail

runs=${1:-200000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}

# configure_and_build FOLDER COMPILER_FLAGS TARGET...
configure_and_build() {
    local folder=$1 flags=$2
    shift 2
    CC=clang CXX=clang++ cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSETSUNA_FUZZ=ON -DSETSUNA_TESTS=OFF -DSETSUNA_QT=OFF \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
    cmake --build "$folder" --target "$@"
}

# fuzz FOLDER TARGET SEEDS: inputs the fuzzer finds go to a scratch folder, so the seed corpus
# stays as written. Its running commentary goes to a log; the end of it is shown, all of it on a
# failure.
fuzz() {
    local folder=$1 target=$2 seeds=$3
    local found log="$folder/$target.log"
    found=$(mktemp -d)
    if ! "$folder/tests/fuzz/$target" -runs="$runs" -artifact_prefix="$folder/" \
        -print_final_stats=1 "$found" "$seeds" >"$log" 2>&1; then
        rm -rf "$found"
        cat "$log"
        exit 1
    fi
    rm -rf "$found"
    echo "$target ($(basename "$folder")):"
    grep -E "^(Done|stat::number_of_executed_units)" "$log"
}

configure_and_build "$build" "" profile_fuzz bitmap_fuzz
configure_and_build "$build-32" "-m32" bitmap_fuzz

fuzz "$build" profile_fuzz "$root/tests/fuzz/corpus"
fuzz "$build" bitmap_fuzz "$root/tests/fuzz/bitmap_corpus"
fuzz "$build-32" bitmap_fuzz "$root/tests/fuzz/bitmap_corpus"
