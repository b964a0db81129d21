#!/usr/bin/env bash
# Runs a command on an X display of its own, as `xvfb-run -a` does, but on the number Xvfb finds
# free itself (-displayfd): the tests of several checkouts at once never race for one. The display
# ends with the command, whose exit status this gives.
# Usage: own_display.sh COMMAND [ARG...]
set -euo pipefail
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$ready"' EXIT
timeout 60 bash -c "until [ -s '$ready' ]; do sleep 0.05; done" ||
    { echo "Xvfb gave no display within 60 s" >&2; exit 1; }
status=0
DISPLAY=":$(cat "$ready")" "$@" || status=$?
exit "$status"
