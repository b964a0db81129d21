#!/usr/bin/env bash
# Pictures that are no picture file, in the Linux game as real processes: a sparse 3 GiB
# syoubu.BMP gives the missing-picture report at the signal; a 3 GiB hajime.BMP, or a FIFO in its
# place, stops the start quietly at once (the window opens with its built-in picture and nothing
# is saved); a folder in hajime.BMP's place is reported as missing. A 3 GiB picture once crashed
# the game, and was read whole before that.
# Usage: pictures_test.sh BUILD_DIR
source "$(dirname "$0")/game_process.sh"
shots=$build_dir/tests/ui/screenshots
mkdir -p "$shots"
start_display

# A fresh game folder with the picture $1 replaced by what the command $2... puts there.
game_with() {
    local picture=$1
    shift
    rm -rf "$game_dir"
    copy_game
    cp "$game_dir/Data.ini" "$work/before.ini"
    rm "$game_dir/$picture"
    "$@" "$game_dir/$picture"
}

expect_unchanged_data_ini() {
    cmp -s "$work/before.ini" "$game_dir/Data.ini" || fail "Data.ini changed: $(cat "$game_dir/Data.ini")"
}

# The report box, answered: the game ends with exit code 1 and saves nothing.
expect_report() {
    local box
    box=$(timeout 120 xdotool search --sync --onlyvisible --name "^エラー$" 2>/dev/null | head -1) ||
        fail "$1: no report"
    import -window "$box" "$shots/picture-$2-box.png"
    send_keys "$box" Return
    wait_for_end "$game" 15
    [ "$ended_with" -eq 1 ] || fail "$1: the game ended with status $ended_with after the report"
    expect_unchanged_data_ini
}

# The start stops quietly: the window opens at once and no box follows; closed, it saves nothing.
expect_quiet_stop() {
    local began window
    began=$(date +%s%N)
    start_game
    window=$(main_window) || fail "$1: the game did not show its window"
    echo "$1: the window after $((($(date +%s%N) - began) / 1000000)) ms"
    sleep 1
    [ "$(shown "エラー")" -eq 0 ] || fail "$1: a box came up"
    import -window "$window" "$shots/picture-$2-main.png"
    send_keys "$window" alt+F4
    wait_for_end "$game" 15
    [ "$ended_with" -eq 0 ] || fail "$1: the close ended with status $ended_with"
    expect_unchanged_data_ini
}

# The shipped program, on the system's clock: the signal comes of itself, and the test only waits
# for its report. The held clock's file stays named, which the shipped program must not read: its
# signal would never come.
program=$build_dir/setsuna game_with syoubu.BMP truncate -s 3G
start_game
window=$(main_window) || fail "the game did not show its window"
send_keys "$window" space
expect_report "a 3 GiB syoubu.BMP" too-large

game_with hajime.BMP truncate -s 3G
expect_quiet_stop "a 3 GiB hajime.BMP" too-large

game_with hajime.BMP mkfifo
expect_quiet_stop "a FIFO as hajime.BMP" fifo

game_with hajime.BMP mkdir
start_game
expect_report "a folder as hajime.BMP" folder
echo "pictures that are no picture file: each refused at once, reported or stopped as the game's rules say"
