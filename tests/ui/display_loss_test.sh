#!/usr/bin/env bash
# The X server dying during a session saves like a logout, also while an outcome's box is up: the
# session's plays and the outcome on show are stored once, and the lock is let go of, so the next
# start, on a new display, plays.
# Usage: display_loss_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
start_display
copy_game

start_game
window=$(main_window) || fail "the game did not show its window"
false_start "$window"
kill -KILL "$xvfb_pid"
wait_for_end "$game" 10
[ "$(stored asondakazu)" = 1 ] || fail "the display's loss lost the play: $(cat "$game_dir/Data.ini")"
[ "$(stored sikirikazu)" = 1 ] || fail "the display's loss lost the false start on show"
[ ! -e "$game_dir/setsuna.lock" ] || fail "the display's loss left the lock file"

kill "$wm_pid" 2>/dev/null || true
start_display
start_game
main_window >/dev/null || fail "the start after the display's loss showed no window"
