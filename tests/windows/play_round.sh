#!/usr/bin/env bash
# A round played through the keyboard: "勝負！", the signal picture, a strike too late, its box and
# picture; closing the window then saves the statistics with one more play.
source "$(dirname "$0")/game_session.sh"
copy_game
plays_before=$(grep -oP '^asondakazu=\K[0-9]+' "$game_dir/Data.ini")
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 10

send_keys "$main" space
# The signal comes 1.7 to 4.5 s after "勝負！".
wait_for_picture "$main" syoubu.BMP 10
screenshot "$main" signal

# Struck well after the signal's big tick: the press is too slow, whatever this machine's speed.
sleep 1
send_keys "$main" space
box=$(find_window "敗れたり…")
screenshot "$box" too-slow-box
send_keys "$box" Return
wait_for_picture "$main" make.BMP 5

send_keys "$main" alt+F4
expect_exit_code 0
plays_after=$(grep -oP '^asondakazu=\K[0-9]+' "$game_dir/Data.ini") || fail "no asondakazu in Data.ini"
[ "$plays_after" -eq $((plays_before + 1)) ] ||
    fail "asondakazu went from $plays_before to $plays_after, not one higher"
echo "a round played and the window closed: asondakazu $plays_before -> $plays_after"
