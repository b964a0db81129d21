#!/usr/bin/env bash
# Windows ending the session while the story, which blocks every other window, is open: the game
# ends within seconds and saves the play.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 10
send_keys "$main" alt+m s
find_window "ストーリー" >/dev/null

detached timeout 30 "$wine_bin/wine64" wineboot --end-session || fail "the session could not end while the story was open"
timeout 20 tail --pid="$game_pid" -f /dev/null || fail "the game did not end with the session"
expect_exit_code 0
plays=$(stored_plays)
[ "$plays" -eq 1 ] || fail "asondakazu is $plays after one game, not 1"
echo "end of session during the story: the game ended and saved the play"
