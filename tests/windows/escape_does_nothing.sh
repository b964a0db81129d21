#!/usr/bin/env bash
# Escape answers neither the main window nor the story: in the main window it neither strikes nor
# closes anything, also while a round runs, and the story stays open until its OK.
source "$(dirname "$0")/game_session.sh"

# Fails with $2 unless a window with caption $1 is still on show after a moment.
still_shown() {
    sleep 0.5
    xdotool search --onlyvisible --name "^$1\$" >/dev/null || fail "$2"
}

copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" Escape
still_shown "刹那野の夕映え" "Escape closed the main window"
kill -0 "$game_pid" || fail "Escape ended the game"

# During a round the keyboard is on "見切ったぁ！": Escape is no strike, so the round goes on to
# its signal with no false start.
send_keys "$main" space
send_keys "$main" Escape
wait_for_picture "$main" syoubu.BMP 120
[ "$(xdotool search --onlyvisible --name '^ふらいんぐ！$' | wc -l)" -eq 0 ] || fail "Escape struck"
sleep 1
send_keys "$main" space
send_keys "$(find_window "敗れたり…")" Return
wait_for_picture "$main" make.BMP 120

send_keys "$main" alt+m s
story=$(find_window "ストーリー")
send_keys "$story" Escape
still_shown "ストーリー" "Escape closed the story"
send_keys "$story" space
gone "ストーリー"
send_keys "$main" alt+F4
expect_exit_code 0
echo "Escape did nothing in the main window and left the story open"
