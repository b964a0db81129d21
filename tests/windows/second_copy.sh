#!/usr/bin/env bash
# A second start from the same folder runs no game of its own: it brings the running game's
# window back from the taskbar and ends with exit code 0, and the first copy plays on.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
xdotool windowminimize --sync "$main"

second=0
"${game_command[@]}" >"$work/second.log" 2>&1 || second=$?
[ "$second" -eq 0 ] || fail "the second copy ended with exit code $second, not 0"
shown=$(timeout 120 xdotool search --sync --onlyvisible --name "^刹那野の夕映え\$" 2>/dev/null) ||
    fail "the running game's window was not brought back"
[ "$shown" = "$main" ] || fail "another main window showed: $shown"
wait_for_picture "$main" hajime.BMP 120
screenshot "$main" brought-forward

send_keys "$main" alt+F4
expect_exit_code 0
plays=$(stored_plays)
[ "$plays" -eq 1 ] || fail "asondakazu is $plays after one game, not 1"
echo "second copy: ended at once, the first window brought back, one play saved"
