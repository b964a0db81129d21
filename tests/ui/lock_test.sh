#!/usr/bin/env bash
# The one-copy guard never stops a start for good: a lock file left in the folder, whatever it
# holds, is no lock; a copy that holds the lock but cannot answer (here: stopped) is taken over;
# and starts at the same moment still give one game.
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

# A copy that holds the lock but answers nobody: the next start plays, and the start after that
# is answered by the one that took over.
start_game
stopped=$game
main_window >/dev/null || fail "the game did not show its window"
kill -STOP "$stopped"
start_game
taker=$game
timeout 120 bash -c "until [ \"\$(xdotool search --onlyvisible --name '^刹那野の夕映え$' | wc -l)\" -ge 2 ]; do sleep 0.1; done" ||
    fail "a stopped copy's lock stopped the next start"
start_game
wait_for_end "$game"
[ "$ended_with" -eq 0 ] || fail "the start after the take-over ended with status $ended_with"
[ "$(shown "刹那野の夕映え")" -eq 2 ] || fail "the start after the take-over opened a window"
kill -KILL "$stopped" "$taker"
wait_for_end "$stopped"
wait_for_end "$taker"

# Eight starts at once: one window, and one copy left running.
copies=()
for _ in 1 2 3 4 5 6 7 8; do
    start_game
    copies+=("$game")
done
main_window >/dev/null || fail "none of the starts at once showed a window"
running() {
    local copy count=0
    for copy in "${copies[@]}"; do
        ! alive "$copy" || count=$((count + 1))
    done
    echo "$count"
}
end=$((SECONDS + 120))
while [ "$(running)" -gt 1 ] && [ $SECONDS -lt $end ]; do
    sleep 0.1
done
[ "$(running)" -eq 1 ] || fail "$(running) of the starts at once kept running"
[ "$(shown "刹那野の夕映え")" -eq 1 ] || fail "$(shown "刹那野の夕映え") windows after the starts at once"
