#!/usr/bin/env bash
# The task bar lists the main window but not the version information, which has no entry of its
# own: asked through the hints Wine gives each window for the desktop's task bar, which follow
# the Windows task bar's rules (a tool window or an owned one is left out).
source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/../support/task_bar.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
in_task_bar "$main" || fail "the main window has no entry in the task bar"
send_keys "$main" alt+m v
version=$(find_window "ﾊﾞｰｼﾞｮﾝ情報")
! in_task_bar "$version" || fail "the version information has an entry of its own in the task bar"
send_keys "$version" Escape
gone "ﾊﾞｰｼﾞｮﾝ情報"
send_keys "$main" alt+F4
expect_exit_code 0
echo "the task bar lists the main window and not the version information"
