#!/usr/bin/env bash
# A second start while the running game shows a message box, or the story that blocks its other
# windows, leaves the keyboard with that window: Return, typed with no window activated by the
# test, answers it.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120

# The keys that open the window from the main window, its caption, and the caption of the box
# that Return's answer brings ("" for none). "データ消去" has no mnemonic: it is the entry
# above "終了(&Q)", the last one.
windows=(
    "alt+m Up Up Return" "確認" "消去について"
    "alt+m s" "ストーリー" ""
)
for ((i = 0; i < ${#windows[@]}; i += 3)); do
    keys=${windows[i]} caption=${windows[i + 1]} next=${windows[i + 2]}
    # shellcheck disable=SC2086 # the keys are separate words
    send_keys "$main" $keys
    find_window "$caption" >/dev/null

    second=0
    "${game_command[@]}" >"$work/second.log" 2>&1 || second=$?
    [ "$second" -eq 0 ] || fail "the second copy ended with exit code $second, not 0"

    xdotool key Return
    gone "$caption"
    if [ -n "$next" ]; then
        box=$(find_window "$next")
        screenshot "$box" second-start-answered
        send_keys "$box" Return
    fi
done
send_keys "$main" alt+F4
expect_exit_code 0
echo "after each second start, Return answered the running game's box or story"
