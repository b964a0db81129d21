#!/usr/bin/env bash
# Data.ini that is no file: a link to /dev/zero (a device that never ends) and a FIFO (which never
# ends without a writer) each give the Data.ini report at once, and are left as they were.
source "$(dirname "$0")/game_session.sh"
copy_game
rm "$game_dir/Data.ini"
ln -s /dev/zero "$game_dir/Data.ini"
start_game
box=$(find_window "エラー")
send_keys "$box" Return
expect_exit_code 1
[ "$(readlink "$game_dir/Data.ini")" = /dev/zero ] || fail "the link was replaced"

rm "$game_dir/Data.ini"
mkfifo "$game_dir/Data.ini"
started=$(date +%s%N)
"${game_command[@]}" >"$work/game.log" 2>&1 &
game_pid=$!
box=$(find_window "エラー")
echo "a FIFO as Data.ini: the report after $((($(date +%s%N) - started) / 1000000)) ms"
send_keys "$box" Return
expect_exit_code 1
[ -p "$game_dir/Data.ini" ] || fail "the FIFO was replaced"
echo "a link to /dev/zero and a FIFO as Data.ini: each reported, each left alone"
