#!/usr/bin/env bash
# A window opened from the menu takes the keyboard at once: Escape typed right after the version
# information opened closes it.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" alt+m v
find_window "ﾊﾞｰｼﾞｮﾝ情報" >/dev/null
xdotool key Escape
gone "ﾊﾞｰｼﾞｮﾝ情報"
send_keys "$main" alt+F4
expect_exit_code 0
echo "the version information closed with Escape typed right after it opened"
