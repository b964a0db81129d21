#!/usr/bin/env bash
# A window chosen again from the menu while it is open behind the main window comes to the front
# and takes the keyboard: the window manager makes it the active window, and a key typed next,
# with no window activated by the test, closes it.
source "$(dirname "$0")/game_session.sh"

copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120

# The menu entry's mnemonic, the window's caption (as a regular expression), the key that closes
# it (the OK button that has the focus answers Space and Enter, and the version information's
# answers Escape wherever the focus is), and whether the window manager activates it: the
# version information stays out of the task bar, so Wine shows it as a utility window, which
# openbox never activates by itself; the key reaches it all the same.
windows=(
    d "いろいろデータ" Return yes
    l "隠し要素\\(？）について" space yes
    v "ﾊﾞｰｼﾞｮﾝ情報" Escape no
)
for ((i = 0; i < ${#windows[@]}; i += 4)); do
    mnemonic=${windows[i]} caption=${windows[i + 1]} key=${windows[i + 2]} active=${windows[i + 3]}
    send_keys "$main" alt+m "$mnemonic"
    window=$(find_window "$caption")
    activate "$main"
    ! stacked_above "$window" "$main" || fail "\"$caption\" still lies above the main window"
    send_keys "$main" alt+m "$mnemonic"
    end=$((SECONDS + 120))
    until stacked_above "$window" "$main"; do
        [ $SECONDS -lt $end ] || fail "\"$caption\" chosen again stayed behind the main window"
        sleep 0.1
    done
    [ "$(xdotool search --all --onlyvisible --name "^$caption\$" | wc -l)" -eq 1 ] ||
        fail "\"$caption\" chosen again opened a second window"
    [ "$active" = no ] || timeout 120 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = \
        $window ]; do sleep 0.1; done" || fail "\"$caption\" chosen again did not become the active window within 120 s"
    screenshot root "chosen-again-$mnemonic"
    xdotool key "$key"
    gone "$caption"
done
send_keys "$main" alt+F4
expect_exit_code 0
echo "each window chosen again came to the front and took the keyboard"
