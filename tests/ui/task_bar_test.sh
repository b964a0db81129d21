#!/usr/bin/env bash
# The task bar lists the main window but not the version information, which has no entry of its
# own: the desktop's task bar is asked through the hints it reads from each window.
# Usage: task_bar_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
source "$source_dir/tests/support/task_bar.sh"
start_display
copy_game

start_game
window=$(main_window) || fail "the game did not show its window"
in_task_bar "$window" || fail "the main window has no entry in the task bar"
send_keys "$window" alt+m v
expect_window "ﾊﾞｰｼﾞｮﾝ情報" "the version information did not open"
version=$(xdotool search --onlyvisible --name "^ﾊﾞｰｼﾞｮﾝ情報\$" | head -1)
! in_task_bar "$version" || fail "the version information has an entry of its own in the task bar"
kill -TERM "$game"
wait_for_end "$game" 10
echo "the task bar lists the main window and not the version information"
