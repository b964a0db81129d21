#!/usr/bin/env bash
# Each of the system's end requests (SIGTERM, SIGHUP as the terminal closes, SIGINT, the display
# going away at a logout) ends the game within seconds and saves, also while the story, which
# blocks every other window, is open; the box on show counts as read, so its false start is kept.
# Usage: end_signals_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
start_display
copy_game
plays=0

# Opens the story from the main window and waits for it.
open_story() {
    local window
    window=$(main_window) || fail "the game did not show its window"
    send_keys "$window" alt+m s
    expect_window "ストーリー" "the story did not open"
}

# Ends the running game with the signal $1; it must end with status 0 within 10 s, having
# counted one more play.
end_with() {
    kill "-$1" "$game"
    wait_for_end "$game" 10
    [ "$ended_with" -eq 0 ] || fail "SIG$1 ended the game with status $ended_with"
    plays=$((plays + 1))
    [ "$(stored asondakazu)" = "$plays" ] ||
        fail "SIG$1 did not save the play: $(cat "$game_dir/Data.ini")"
}

for signal in TERM HUP INT; do
    start_game
    open_story
    end_with "$signal"

    start_game
    false_starts=$(stored sikirikazu)
    false_start "$(main_window)"
    end_with "$signal"
    [ "$(stored sikirikazu)" = $((false_starts + 1)) ] || fail "SIG$signal lost the false start on show"
done

start_game
open_story
kill -KILL "$xvfb_pid"
wait_for_end "$game" 10
[ "$(stored asondakazu)" = $((plays + 1)) ] ||
    fail "the display's loss during the story lost the play: $(cat "$game_dir/Data.ini")"
echo "every end request saved, also while the story was open"
