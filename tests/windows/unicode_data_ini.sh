#!/usr/bin/env bash
# Notepad's "Unicode" Data.ini (UTF-16LE behind the mark FF FE, a note of the player's on top):
# the game starts on it, and the close saves it back in UTF-16LE with one more play, the note
# kept.
source "$(dirname "$0")/game_session.sh"
# The starting Data.ini with $1 plays, as Notepad saves it as "Unicode".
unicode_data_ini() {
    printf '\xff\xfe'
    {
        printf '; 刹那野の記録\r\n'
        sed "s/^asondakazu=0/asondakazu=$1/" "$starting_data_ini"
    } | iconv -f UTF-8 -t UTF-16LE
}
copy_game
unicode_data_ini 41 >"$game_dir/Data.ini"
start_game
main=$(find_window "刹那野の夕映え")
wait_for_picture "$main" hajime.BMP 120
send_keys "$main" alt+F4
expect_exit_code 0
unicode_data_ini 42 | cmp -s - "$game_dir/Data.ini" ||
    fail "Data.ini did not come back as UTF-16LE with one more play: $(od -c "$game_dir/Data.ini" | head)"
echo "Notepad's Unicode Data.ini: read, and saved back in UTF-16LE with the note kept"
