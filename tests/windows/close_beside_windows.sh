#!/usr/bin/env bash
# The main window's close saves, lets the folder go and closes the main window alone: the
# statistics window opened beside it stays open and keeps the game running, a start meanwhile
# runs a game of its own, and the first game ends with its last window.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
first_pid=$game_pid
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" alt+m d
data=$(find_window "いろいろデータ")
await_active "$data"
send_keys "$main" alt+F4
gone "刹那野の夕映え"
[ "$(stored_plays)" -eq 1 ] || fail "the close saved $(stored_plays) plays, not 1"
# Time for a wrong end to show; a slow machine can only hide one, never fail the test.
sleep 0.5
kill -0 "$first_pid" 2>/dev/null || fail "the game ended with its main window"
xdotool search --onlyvisible --name "^いろいろデータ\$" >/dev/null ||
    fail "the statistics window closed with the main window"
screenshot "$data" statistics-beside-a-closed-main-window

launch_game
second=$(find_window "刹那野の夕映え")
wait_for_picture "$second" hajime.BMP 120
send_keys "$second" alt+F4
expect_exit_code 0
[ "$(stored_plays)" -eq 2 ] || fail "the second game saved $(stored_plays) plays in all, not 2"

game_pid=$first_pid
send_keys "$data" alt+F4
expect_exit_code 0
echo "the main window closed alone: the statistics window kept its game, a new start played"
