#!/usr/bin/env bash
# "終了(&Q)" from the menu ends the game at once with exit code 0 and saves nothing.
source "$(dirname "$0")/game_session.sh"
copy_game
start_game
main=$(find_window "刹那野の夕映え")
screenshot "$main" main-window
send_keys "$main" alt+m q
expect_exit_code 0
expect_unchanged_data_ini
echo "quit from the menu: exit code 0, Data.ini unchanged"
