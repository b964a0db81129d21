#!/usr/bin/env bash
# Windows ending the session while "ふらいんぐ！" is up finishes that step as if the box had been
# answered: the false start on show counts, the close saves the play and the game ends.
source "$(dirname "$0")/game_session.sh"
copy_game
hold_clock
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" space
sleep 0.3
send_keys "$main" space
box=$(find_window "ふらいんぐ！")
screenshot "$box" false-start-box

detached timeout 300 "$wine_bin/wine64" wineboot --end-session
timeout 120 bash -c "until grep -q '^sikirikazu=1' '$game_dir/Data.ini'; do sleep 0.1; done" ||
    fail "the false start on show was not saved: $(cat "$game_dir/Data.ini")"
plays=$(stored_plays)
[ "$plays" -eq 1 ] || fail "asondakazu is $plays after one game, not 1"
expect_exit_code 0
echo "end of session during a box: the false start and the play were saved"
