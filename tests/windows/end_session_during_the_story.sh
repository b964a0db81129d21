#!/usr/bin/env bash
# Windows ending the session while the story, which blocks every other window, is open: the game
# ends and saves the play.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" alt+m s
find_window "ストーリー" >/dev/null

detached timeout 300 "$wine_bin/wine64" wineboot --end-session ||
    fail "the session could not end while the story was open (the end took over 300 s)"
timeout 120 tail --pid="$game_pid" -f /dev/null || fail "the game did not end within 120 s of the session's end"
expect_exit_code 0
plays=$(stored_plays)
[ "$plays" -eq 1 ] || fail "asondakazu is $plays after one game, not 1"
echo "end of session during the story: the game ended and saved the play"
