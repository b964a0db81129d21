#!/usr/bin/env bash
# A second start while another program is in front, a Wine program (notepad) or any other X
# window (xmessage), brings the running game's window in front of it with the keyboard: the
# window manager makes it the active window, and Space typed next, with no window activated by
# the test, starts a round on "勝負！".
source "$(dirname "$0")/game_session.sh"

copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120

timeout 600 "$wine_bin/wine64" notepad >"$work/notepad.log" 2>&1 &
xmessage -geometry 700x500+0+0 "in front of the game" 2>/dev/null &
others=("Untitled - Notepad" xmessage)
for caption in "${others[@]}"; do
    other=$(find_window "$caption")
    activate "$other"
    stacked_above "$other" "$main" || fail "\"$caption\" did not come in front of the game"

    second=0
    "${game_command[@]}" >"$work/second.log" 2>&1 || second=$?
    [ "$second" -eq 0 ] || fail "the second copy ended with exit code $second, not 0"
    timeout 120 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $main ]; do
        sleep 0.1; done" || fail "a second start behind \"$caption\" did not activate the game within 120 s"
    stacked_above "$main" "$other" || fail "the game stayed behind \"$caption\""
    screenshot root "second-start-behind-${caption%% *}"

    xdotool key space
    wait_for_picture "$main" syoubu.BMP 120
    sleep 1 # well after the signal's big tick: too slow, whatever this machine's speed
    xdotool key space
    box=$(find_window "敗れたり…")
    send_keys "$box" Return
    wait_for_picture "$main" make.BMP 120
done
send_keys "$main" alt+F4
expect_exit_code 0
echo "a second start behind notepad and behind xmessage brought the game forward with the keyboard"
