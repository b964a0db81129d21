#!/usr/bin/env bash
# Notepad's "Unicode" and "Unicode big endian" Data.ini (UTF-16LE or UTF-16BE behind the
# byte-order mark, a note of the player's on top): the game starts on it, and the close saves it
# back in the same encoding with one more play, the note kept.
source "$(dirname "$0")/game_session.sh"
# The starting Data.ini with $2 plays, as Notepad saves it in the encoding $1.
notepad_unicode() {
    {
        printf '\xef\xbb\xbf; 刹那野の記録\r\n'
        sed "s/^asondakazu=0/asondakazu=$2/" "$starting_data_ini"
    } | iconv -f UTF-8 -t "$1"
}
copy_game
start_wine
for encoding in UTF-16LE UTF-16BE; do
    notepad_unicode $encoding 41 >"$game_dir/Data.ini"
    launch_game
    main=$(find_window "刹那野の夕映え")
    wait_for_picture "$main" hajime.BMP 120
    send_keys "$main" alt+F4
    expect_exit_code 0
    notepad_unicode $encoding 42 | cmp -s - "$game_dir/Data.ini" ||
        fail "Data.ini did not come back as $encoding with one more play: $(od -c "$game_dir/Data.ini" | head)"
done
echo "Notepad's Unicode Data.ini, either byte order: read, and saved back so with the note kept"
