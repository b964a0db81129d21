#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix folder given first; the Windows build's emulator
# (CMAKE_CROSSCOMPILING_EMULATOR), through which ctest and GoogleTest's discovery run each .exe.
# The program's exit code comes through.
# Usage: scripts/wine/run.sh PREFIX PROGRAM.exe [ARG...]
set -euo pipefail
source "$(dirname "$0")/common.sh"
wine_use_prefix "$1"
shift
wine_ensure_prefix
wine_start_server
exec "$wine_bin/wine64" "$@"
