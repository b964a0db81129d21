#!/usr/bin/env bash
# The labels one character wide as the Windows front end draws them, on a display under Wine:
# label_check.exe reads every title of the ladder back from the title label; then the window
# shows the titles of the streaks 60, 70 and 100 for pictures of the title label.
# Arguments: CHECK_DIR (the folder of label_check.exe) STARTING_DATA_INI WINE_PREFIX SCREENSHOT_DIR
source "$(dirname "$0")/game_session.sh"
check=(env -C / timeout 600 "$wine_bin/wine64" "$program_dir/label_check.exe")
start_display
wine_ensure_prefix
wine_stop
wine_start_server
"${check[@]}" >"$work/game.log" 2>&1 || fail "the labels read back wrong"
for streak in 60 70 100; do
    "${check[@]}" --show "$streak" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(find_window "刹那野の夕映え")
    sleep 0.5 # the first paint
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    # The title label and "称号" beside it, 176..232 across, 136..273 down in the client area.
    mkdir -p "$shots"
    import -window "$window" -crop "57x138+176+$((height - 274 + 136))" +repage \
        "$shots/title-label-$streak.png"
    send_keys "$window" alt+F4
    expect_exit_code 0
done
echo "every title read back one character a line; pictures of the title at 60, 70 and 100 in $shots"
