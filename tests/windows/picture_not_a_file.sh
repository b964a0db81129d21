#!/usr/bin/env bash
# Pictures that are no picture file, in the Windows game under Wine: a sparse 3 GiB syoubu.BMP
# gives the missing-picture report at the signal; a 3 GiB hajime.BMP, or a FIFO in its place,
# stops the start quietly at once (the window opens with its built-in picture and nothing is
# saved); a folder in hajime.BMP's place is reported as missing. A 3 GiB picture was once read
# whole into memory.
source "$(dirname "$0")/game_session.sh"
start_wine

# A fresh game folder with the picture $1 replaced by what the command $2... puts there.
game_with() {
    local picture=$1
    shift
    rm -rf "$game_dir"
    copy_game "$picture"
    "$@" "$game_dir/$picture"
}

# The report box, answered: the game ends with exit code 1 and saves nothing.
expect_report() {
    local box
    box=$(find_window "エラー")
    screenshot "$box" "picture-$1-box"
    send_keys "$box" Return
    expect_exit_code 1
    expect_unchanged_data_ini
}

# The start stops quietly: the window opens and no box follows; closed, it saves nothing.
expect_quiet_stop() {
    local began main
    began=$(date +%s%N)
    launch_game
    main=$(find_window "刹那野の夕映え")
    echo "$1: the window after $((($(date +%s%N) - began) / 1000000)) ms"
    sleep 1
    [ -z "$(xdotool search --all --onlyvisible --name "^エラー$" 2>/dev/null)" ] || fail "$1: a box came up"
    screenshot "$main" "picture-$2-main"
    send_keys "$main" alt+F4
    expect_exit_code 0
    expect_unchanged_data_ini
}

game_with syoubu.BMP truncate -s 3G
launch_game
main=$(find_window "刹那野の夕映え")
send_keys "$main" space
expect_report too-large

game_with hajime.BMP truncate -s 3G
expect_quiet_stop "a 3 GiB hajime.BMP" too-large

game_with hajime.BMP mkfifo
expect_quiet_stop "a FIFO as hajime.BMP" fifo

game_with hajime.BMP mkdir
launch_game
expect_report folder
echo "pictures that are no picture file: each refused at once, reported or stopped as the game's rules say"
