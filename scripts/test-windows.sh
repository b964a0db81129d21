#!/usr/bin/env bash
# Runs the tests of a Windows build folder: the core's tests under Wine, the checks of setsuna.exe
# and its zip, and the window tests. Every Wine process of the build's prefix (the toolchain
# file's wine-prefix) ends with the run, however the run ends.
# Usage: scripts/test-windows.sh BUILD [CTEST_ARG...]   (e.g. -R second_copy: only those tests)
# Tests run side by side on JOBS cores (all this process may use unless given).
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
trap 'bash "$scripts/wine/stop.sh" "$build/wine-prefix"' EXIT
cd "$build"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 1500 "${@:2}"
