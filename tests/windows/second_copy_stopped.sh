#!/usr/bin/env bash
# A second start while the running game is stopped (SIGSTOP, which Wine cannot answer) does not
# wait on it for longer than its limit of 3 seconds: two starts at once give one game that takes
# over, the other start ends. No play of either copy is lost: the copy taken over, once it runs
# again and closes after the taker has ended, adds its session to what the taker saved; closed
# while the taker still plays, it says that another copy runs, and its No leaves the taker's
# Data.ini alone, which the taker then saves.
# Arguments: those of every window test, then box_text.exe.
source "$(dirname "$0")/game_session.sh"
box_text=$5
other_copy_reason="このフォルダでは、ほかの刹那野の夕映えが動いています。そちらを終了してください。"

# The ids of the shown main windows but $1, one a line.
other_main_windows() {
    xdotool search --all --onlyvisible --name '^刹那野の夕映え$' 2>/dev/null | grep -vx "$1" || true
}

# Waits until a main window besides $1 is shown, and prints its id.
wait_for_other_main_window() {
    timeout 120 bash -c "until [ -n \"\$(xdotool search --all --onlyvisible --name '^刹那野の夕映え\$' |
        grep -vx $1)\" ]; do sleep 0.1; done" ||
        fail "no start took the game over within 120 s while the running game was stopped"
    other_main_windows "$1" | head -n 1
}

# Starts the game, waits for its window ($running) and stops its process ($stopped); its launch
# is $stopped_launch.
start_and_stop() {
    launch_game
    running=$(find_window "刹那野の夕映え")
    wait_for_picture "$running" hajime.BMP 120
    stopped_launch=$game_pid
    stopped=$(xdotool getwindowpid "$running")
    kill -STOP "$stopped"
}

copy_game
start_wine
stopped=''
trap '[ -z "$stopped" ] || kill -CONT "$stopped" 2>/dev/null || true; end_session' EXIT

# Taken over by one of two starts at once; the taker ends first.
start_and_stop
first=$running
started=$(date +%s%N)
"${game_command[@]}" >"$work/second.log" 2>&1 &
second_pid=$!
"${game_command[@]}" >"$work/third.log" 2>&1 &
third_pid=$!
# The limit here only catches a start that hangs; the time taken is printed.
taker=$(wait_for_other_main_window "$first")
echo "a new game showed $((($(date +%s%N) - started) / 1000000)) ms after the two starts"
timeout 120 bash -c "while kill -0 $second_pid 2>/dev/null && kill -0 $third_pid 2>/dev/null; do
    sleep 0.1; done" || fail "neither of the two starts ended within 120 s"
[ "$(other_main_windows "$first" | wc -l)" -eq 1 ] || fail "two starts both took the game over"
if kill -0 "$second_pid" 2>/dev/null; then game_pid=$second_pid; else game_pid=$third_pid; fi
ended=0
wait $((second_pid + third_pid - game_pid)) || ended=$?
[ "$ended" -eq 0 ] || fail "the start that did not take over ended with exit code $ended, not 0"

wait_for_picture "$taker" hajime.BMP 120
send_keys "$taker" alt+F4
expect_exit_code 0
[ "$(stored_plays)" -eq 1 ] || fail "the game that took over did not save its play"

kill -CONT "$stopped"
game_pid=$stopped_launch
send_keys "$first" alt+F4
expect_exit_code 0
[ "$(stored_plays)" -eq 2 ] ||
    fail "the copy taken over did not add its play to the taker's: $(cat "$game_dir/Data.ini")"
echo "the stopped game was taken over by one start, and added its play to the taker's"

# Taken over again, and resumed and closed while the taker still plays.
start_and_stop
launch_game
taker=$(wait_for_other_main_window "$running")
wait_for_picture "$taker" hajime.BMP 120
cp "$game_dir/Data.ini" "$work/taker-loaded.ini"
loaded=$(stat -c %i "$game_dir/Data.ini")
kill -CONT "$stopped"
send_keys "$running" alt+F4
box=$(find_window "エラー")
screenshot "$box" other-copy-save-box
said=$(env -C / timeout 300 "$wine_bin/wine64" "$box_text" "エラー") ||
    fail "the box's text could not be read"
grep -qxF "$other_copy_reason" <<<"${said//$'\r'/}" ||
    fail "the close while the taker plays does not say that another copy runs: $said"
send_keys "$box" n
taker_launch=$game_pid
game_pid=$stopped_launch
expect_exit_code 0
{ [ "$(stat -c %i "$game_dir/Data.ini")" = "$loaded" ] &&
    cmp -s "$work/taker-loaded.ini" "$game_dir/Data.ini"; } ||
    fail "the copy taken over wrote the taker's Data.ini: $(cat "$game_dir/Data.ini")"
game_pid=$taker_launch
send_keys "$taker" alt+F4
expect_exit_code 0
[ "$(stored_plays)" -eq 3 ] || fail "the taker did not save its play: $(cat "$game_dir/Data.ini")"
echo "closed while the taker played, the copy taken over said so, and its No left the taker's file"
