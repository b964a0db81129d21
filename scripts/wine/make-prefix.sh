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
detached timeout 120 "$wine_bin/wine64" wineboot --init

# regedit reads a .reg file as UTF-16LE or in the ANSI code page: only the first keeps the
# full-width font names.
settings=$(mktemp --suffix=.reg)
trap 'rm -f "$settings"' EXIT
{
    printf '\xff\xfe'
    sed 's/$/\r/' <<'REG' | iconv -f UTF-8 -t UTF-16LE
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Tahoma"="IPAPGothic"
"MS Shell Dlg"="IPAPGothic"
"MS UI Gothic"="IPAPGothic"
"MS PGothic"="IPAPGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
"MS Gothic"="IPAGothic"
"ＭＳ ゴシック"="IPAGothic"
REG
} >"$settings"
detached timeout 60 "$wine_bin/wine64" regedit /S "$settings"
touch "$WINEPREFIX/.ready"
