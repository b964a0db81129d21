#!/usr/bin/env bash
# The one-copy guard never stops a start for good: a lock file left in the folder, whatever it
# holds, is no lock; a copy that holds the lock but cannot answer (here: stopped) is taken over
# by one start, and the copy taken over loses no play; starts at the same moment still give one
# game; a link in place of the lock file is not followed; and another user's socket is no copy.
# Usage: lock_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
start_display
copy_game

# Left by a copy on another machine (a shared or copied folder), empty, or garbled.
other_machine=$'28731\nsetsuna\nother-machine\nb7f1c3e0-0000-4000-8000-000000000000\n'
garbled=$(head -c 300 /dev/urandom | tr -d '\0')
for content in "$other_machine" "" "$garbled"; do
    printf '%s' "$content" >"$game_dir/setsuna.lock"
    start_game
    main_window >/dev/null || fail "a lock file holding $(printf '%q' "$content") stopped the start"
    kill -TERM "$game"
    wait_for_end "$game"
done

# A copy that holds the lock but answers nobody (here: stopped) after a false start, and sixteen
# starts at once: one takes the lock over and plays, every other brings that one forward. The
# taker saves a false start of its own; the stopped copy, resumed and closed, adds its session to
# the taker's instead of writing over it.
cp "$source_dir/assets/Data.ini" "$game_dir/Data.ini"
start_game
stopped=$game
window=$(main_window) || fail "the game did not show its window"
false_start "$window"
answer_false_start
kill -STOP "$stopped"
copies=()
for _ in $(seq 16); do
    start_game
    copies+=("$game")
done
running() {
    local copy count=0
    for copy in "${copies[@]}"; do
        ! alive "$copy" || count=$((count + 1))
    done
    echo "$count"
}
for _ in $(seq 600); do
    [ "$(running)" -gt 1 ] || break
    sleep 0.1
done
[ "$(running)" -eq 1 ] || fail "$(running) of 16 starts beside a stopped copy kept running"
for copy in "${copies[@]}"; do
    if alive "$copy"; then taker=$copy; else wait_for_end "$copy" 5; fi
done
taken=$(timeout 120 xdotool search --all --sync --onlyvisible --pid "$taker" --name '^刹那野の夕映え$' | head -1) ||
    fail "the start that took the lock over showed no window"
[ "$(shown "刹那野の夕映え")" -eq 2 ] || fail "$(shown "刹那野の夕映え") main windows beside the stopped copy's"
false_start "$taken"
answer_false_start
send_keys "$taken" alt+F4
wait_for_end "$taker" 15
[ "$(stored asondakazu)" = 1 ] && [ "$(stored sikirikazu)" = 1 ] ||
    fail "the taker did not save its play: $(cat "$game_dir/Data.ini")"
kill -CONT "$stopped"
send_keys "$window" alt+F4
wait_for_end "$stopped" 15
[ "$(stored asondakazu)" = 2 ] && [ "$(stored sikirikazu)" = 2 ] ||
    fail "the copy taken over lost a play: $(cat "$game_dir/Data.ini")"
[ "$(ls "$game_dir" | grep -c '^setsuna\.lock')" -eq 0 ] || fail "lock files left: $(ls "$game_dir")"

# Taken over while the taker still plays, a copy cannot save: its close says why and asks.
start_game
stopped=$game
window=$(main_window) || fail "the game did not show its window"
kill -STOP "$stopped"
start_game
taker=$game
timeout 120 bash -c "until [ \"\$(xdotool search --onlyvisible --name '^刹那野の夕映え$' | wc -l)\" -ge 2 ]; do sleep 0.1; done" ||
    fail "a stopped copy's lock stopped the next start"
start_game
wait_for_end "$game"
[ "$ended_with" -eq 0 ] || fail "the start after the take-over ended with status $ended_with"
[ "$(shown "刹那野の夕映え")" -eq 2 ] || fail "the start after the take-over opened a window"
kill -CONT "$stopped"
send_keys "$window" alt+F4
expect_window "エラー" "the copy taken over did not say why it cannot save"
kill -TERM "$taker"
wait_for_end "$taker" 10
send_keys "$(xdotool search --onlyvisible --name '^エラー$' | head -1)" y
wait_for_end "$stopped" 15
[ "$(stored asondakazu)" = 4 ] || fail "the copy taken over did not save once the taker ended: $(cat "$game_dir/Data.ini")"

# Eight starts at once: one window, and one copy left running.
copies=()
for _ in 1 2 3 4 5 6 7 8; do
    start_game
    copies+=("$game")
done
main_window >/dev/null || fail "none of the starts at once showed a window"
end=$((SECONDS + 120))
while [ "$(running)" -gt 1 ] && [ $SECONDS -lt $end ]; do
    sleep 0.1
done
[ "$(running)" -eq 1 ] || fail "$(running) of the starts at once kept running"
[ "$(shown "刹那野の夕映え")" -eq 1 ] || fail "$(shown "刹那野の夕映え") windows after the starts at once"
for copy in "${copies[@]}"; do
    ! alive "$copy" || kill -TERM "$copy"
    wait_for_end "$copy" 10
done

# A link named setsuna.lock, here dangling, is not followed: no file appears where it points, and
# the guard holds in the private folder instead.
ln -s "$work/elsewhere" "$game_dir/setsuna.lock"
start_game
first=$game
main_window >/dev/null || fail "a link in place of the lock file stopped the start"
[ ! -e "$work/elsewhere" ] || fail "the lock was made where the link points"
start_game
wait_for_end "$game" 15
[ "$ended_with" -eq 0 ] && [ "$(shown "刹那野の夕映え")" -eq 1 ] ||
    fail "with a link in place of the lock file, a second start made a second game"
kill -TERM "$first"
wait_for_end "$first" 10
rm "$game_dir/setsuna.lock"

# Another user's socket where the running copy answers is no running copy: the start that finds
# the holder stopped and that socket answering takes the lock over and plays.
start_game
stopped=$game
main_window >/dev/null || fail "the game did not show its window"
kill -STOP "$stopped"
socket=$(find "$XDG_RUNTIME_DIR" -type s -name 'setsuna-*' | head -1)
[ -n "$socket" ] || fail "the running copy has no socket in the runtime folder"
impostor_dir=$(mktemp -d)
chmod 777 "$impostor_dir"
setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
while True:
    server.accept()[0].sendall(b"!")
' "$impostor_dir/socket" &
started+=("$!")
timeout 120 bash -c "until [ -S '$impostor_dir/socket' ]; do sleep 0.05; done" ||
    fail "the other user's server did not start"
mv -f "$impostor_dir/socket" "$socket"
rmdir "$impostor_dir"
start_game
timeout 120 bash -c "until [ \"\$(xdotool search --onlyvisible --name '^刹那野の夕映え$' | wc -l)\" -ge 2 ]; do sleep 0.1; done" ||
    fail "another user's socket answered for the running copy"
