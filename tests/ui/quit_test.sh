#!/usr/bin/env bash
# "終了(&Q)" ends the program started through its own start-up at once, with exit code 0, and
# saves nothing: not the play, not the false start on show before it.
# Usage: quit_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
start_display
copy_game
cp "$game_dir/Data.ini" "$work/before.ini"

start_game
window=$(main_window) || fail "the game did not show its window"
false_start "$window"
answer_false_start
send_keys "$window" alt+m q
wait_for_end "$game" 10
[ "$ended_with" -eq 0 ] || fail "終了(&Q) ended the game with status $ended_with"
cmp -s "$work/before.ini" "$game_dir/Data.ini" || fail "終了(&Q) saved: $(cat "$game_dir/Data.ini")"
echo "終了(&Q) ended the game at once and saved nothing"
