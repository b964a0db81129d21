#!/usr/bin/env bash
# A round played through the keyboard: "勝負！", the signal picture, a strike too late, its box and
# picture; closing the window then saves the statistics with one more play. The game is the
# shipped program on the system's clock.
source "$(dirname "$0")/game_session.sh"
copy_game
# A held clock's file named for the shipped program, which reads no test clock: its signal still
# comes of itself.
echo 3600000 >"$work/clock"
SETSUNA_TEST_CLOCK=$(windows_path "$work/clock")
export SETSUNA_TEST_CLOCK
plays_before=$(stored_plays)
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
play_too_slow_round "$main"
send_keys "$main" alt+F4
expect_exit_code 0
plays_after=$(stored_plays)
[ "$plays_after" -eq $((plays_before + 1)) ] ||
    fail "asondakazu went from $plays_before to $plays_after, not one higher"
echo "a round played and the window closed: asondakazu $plays_before -> $plays_after"
