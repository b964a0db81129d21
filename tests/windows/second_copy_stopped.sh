#!/usr/bin/env bash
# A second start while the running game is stopped (SIGSTOP, which Wine cannot answer) does not
# wait on it for longer than its limit of 3 seconds: two starts at once give one game that takes
# over, the other start ends. The copy taken over, once it runs again, ends at its close without
# saving over the Data.ini that the new game saved.
source "$(dirname "$0")/game_session.sh"

# The ids of the shown main windows but $1, one a line.
other_main_windows() {
    xdotool search --all --onlyvisible --name '^刹那野の夕映え$' 2>/dev/null | grep -vx "$1" || true
}

copy_game
start_game
first=$(find_window "刹那野の夕映え")
wait_for_picture "$first" hajime.BMP 10
first_launch=$game_pid
first_process=$(xdotool getwindowpid "$first")
kill -STOP "$first_process"
trap 'kill -CONT "$first_process" 2>/dev/null || true; end_session' EXIT

started=$(date +%s%N)
"${game_command[@]}" >"$work/second.log" 2>&1 &
second_pid=$!
"${game_command[@]}" >"$work/third.log" 2>&1 &
third_pid=$!
# The limit here only catches a start that hangs; the time taken is printed.
timeout 40 bash -c "until [ -n \"\$(xdotool search --all --onlyvisible --name '^刹那野の夕映え\$' |
    grep -vx $first)\" ]; do sleep 0.1; done" ||
    fail "no start took the game over while the running game was stopped"
echo "a new game showed $((($(date +%s%N) - started) / 1000000)) ms after the two starts"
timeout 40 bash -c "while kill -0 $second_pid 2>/dev/null && kill -0 $third_pid 2>/dev/null; do
    sleep 0.1; done" || fail "neither of the two starts ended"
[ "$(other_main_windows "$first" | wc -l)" -eq 1 ] || fail "two starts both took the game over"
if kill -0 "$second_pid" 2>/dev/null; then game_pid=$second_pid; else game_pid=$third_pid; fi
ended=0
wait $((second_pid + third_pid - game_pid)) || ended=$?
[ "$ended" -eq 0 ] || fail "the start that did not take over ended with exit code $ended, not 0"

taker=$(other_main_windows "$first")
wait_for_picture "$taker" hajime.BMP 10
send_keys "$taker" alt+F4
expect_exit_code 0
[ "$(stored_plays)" -eq 1 ] || fail "the game that took over did not save its play"
saved=$(stat -c %i "$game_dir/Data.ini")

kill -CONT "$first_process"
game_pid=$first_launch
send_keys "$first" alt+F4
expect_exit_code 0
[ "$(stat -c %i "$game_dir/Data.ini")" = "$saved" ] && [ "$(stored_plays)" -eq 1 ] ||
    fail "the copy taken over saved over the new game's Data.ini: $(cat "$game_dir/Data.ini")"
echo "the stopped game was taken over by one start, and saved nothing once it ran again"
