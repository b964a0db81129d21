#!/usr/bin/env bash
# With hajime.BMP missing the game reports it in a box titled "エラー"; answering the box ends the
# game with exit code 1 and leaves Data.ini as it was.
source "$(dirname "$0")/game_session.sh"
copy_game hajime.BMP
start_game
box=$(find_window "エラー")
screenshot "$box" missing-picture-box
send_keys "$box" Return
expect_exit_code 1
expect_unchanged_data_ini
echo "missing picture: reported, exit code 1, Data.ini unchanged"
