#!/usr/bin/env bash
# Ends every Wine process of the prefix folder given, its server included.
# Usage: scripts/wine/stop.sh PREFIX
set -euo pipefail
source "$(dirname "$0")/common.sh"
wine_use_prefix "$1"
if [ -d "$WINEPREFIX" ]; then wine_stop; fi
