#!/usr/bin/env bash
# Makes the Wine prefix $WINEPREFIX for the tests (called by wine_ensure_prefix in common.sh):
# a crashing program exits with its code instead of waiting in Wine's crash dialog, and the fonts
# that the game's windows and boxes ask for by name draw Japanese text.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# A prefix that an interrupted run left half made starts again.
[ -d "${WINEPREFIX:?}" ] && wine_stop
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# With a display Wine would show a progress window while it sets the prefix up.
unset DISPLAY
detached "$wine_bin/wineserver" -p60
detached timeout 600 "$wine_bin/wine64" wineboot --init ||
    wine_failed "wineboot did not make the prefix $WINEPREFIX within 600 s"

printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' |
    wine_import_registry
wine_add_font_replacements
touch "$WINEPREFIX/.ready"
