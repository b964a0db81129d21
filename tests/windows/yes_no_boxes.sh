#!/usr/bin/env bash
# A Yes/No question takes only Yes or No. Wine's box lets Escape and the close command (Alt+F4,
# which the window manager turns into a close request) end it: the game then asks again. So the
# erase question, left so, erases nothing until No answers it, and the question of a save that
# failed ends nothing and loses nothing until Yes saves. The buttons read 「はい」 and 「いいえ」, as
# the game's texts name them, on a Wine that speaks English.
# Arguments: those of every window test, then box_buttons.exe.
source "$(dirname "$0")/game_session.sh"
box_buttons=$5

# Checks that the shown box titled $1 has the buttons "はい(&Y)" and "いいえ(&N)".
expect_yes_and_no() {
    local captions
    captions=$(timeout 120 "$wine_bin/wine64" "$box_buttons" "$1" 2>&1 | tr -d '\r') ||
        fail "the buttons of \"$1\" could not be read: $captions"
    [ "$captions" = "$(printf 'はい(&Y)\nいいえ(&N)')" ] ||
        fail "the buttons of \"$1\" read \"$captions\", not はい(&Y) and いいえ(&N)"
}

# Waits until the box $1 has gone.
wait_until_gone() {
    timeout 120 bash -c "while xdotool getwindowname $1 >/dev/null 2>&1; do sleep 0.1; done" ||
        fail "$2 (waited 120 s)"
}

# Leaves the question titled $1 with Escape, then with Alt+F4: each time the box goes and the
# question is asked again, in the box $box at the end.
leave_unanswered() {
    local key
    box=$(find_window "$1")
    for key in Escape alt+F4; do
        send_keys "$box" "$key"
        wait_until_gone "$box" "$key left the box \"$1\" open"
        kill -0 "$game_pid" 2>/dev/null || fail "$key at \"$1\" ended the game"
        box=$(find_window "$1")
    done
}

copy_game
sed -i 's/^saikouti=0/saikouti=5/' "$game_dir/Data.ini"
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120

# "データ消去" has no mnemonic: it is the entry above "終了(&Q)", the last one.
send_keys "$main" alt+m Up Up Return
leave_unanswered "確認"
expect_yes_and_no "確認"
screenshot "$box" erase-question
send_keys "$box" n
wait_until_gone "$box" "No did not answer the erase question"

# A folder in the place of Data.ini takes no save.
mv "$game_dir/Data.ini" "$work/Data.ini"
mkdir "$game_dir/Data.ini"
send_keys "$main" alt+F4
leave_unanswered "エラー"
expect_yes_and_no "エラー"
screenshot "$box" failed-save-question
rmdir "$game_dir/Data.ini"
mv "$work/Data.ini" "$game_dir/Data.ini"
send_keys "$box" Return
expect_exit_code 0
[ "$(stored_plays)" -eq 1 ] || fail "Yes did not save the play: $(cat "$game_dir/Data.ini")"
grep -q '^saikouti=5' "$game_dir/Data.ini" || fail "the erase question left unanswered erased"
echo "Escape and Alt+F4 asked each Yes/No question again; No and Yes answered them"
