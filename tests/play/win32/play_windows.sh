#!/usr/bin/env bash
# The play script against the real setsuna.exe under Wine, on a private X display with a window
# manager (the window tests' session): the driver starts the game in a fresh folder for each
# scenario, under a path with a space and Japanese characters.
# Usage: play_windows.sh DRIVER PROGRAM_DIR STARTING_DATA_INI BUILT_IN_PICTURE WINE_PREFIX
#        SCREENSHOT_DIR [SCENARIO]
driver=$1
built_in_picture=$4
only=("${@:7}")
source "$(dirname "$0")/../../windows/game_session.sh" "$2" "$3" "$5" "$6"

mkdir -p "$game_dir" "$shots"
start_display
wine_ensure_prefix
wine_stop
wine_start_server
status=0
timeout 1400 "$wine_bin/wine64" "$driver" "$(windows_path "$program_dir")" \
    "$(windows_path "$starting_data_ini")" "$(windows_path "$built_in_picture")" \
    "$(windows_path "$game_dir")" "$(windows_path "$shots")" "${only[@]}" || status=$?
[ "$status" -eq 0 ] || fail "the play driver ended with status $status"
