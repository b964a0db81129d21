#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix folder given first; the Windows build's emulator
# (CMAKE_CROSSCOMPILING_EMULATOR), through which ctest and GoogleTest's discovery run each .exe.
# The program's exit code comes through, and is named when it is not 0.
# Usage: scripts/wine/run.sh PREFIX PROGRAM.exe [ARG...]
set -euo pipefail
source "$(dirname "$0")/common.sh"
wine_use_prefix "$1"
shift
wine_ensure_prefix
wine_start_server
# A program that ends before it writes a line (Wine refused to start it, or it crashed while
# starting) would leave a failed test with no output at all: its exit code tells which.
status=0
"$wine_bin/wine64" "$@" || status=$?
[ "$status" -eq 0 ] || echo "Wine: $1 ended with exit code $status" >&2
exit "$status"
