#!/usr/bin/env bash
# Data.ini with the whole Linux game, as real processes on an X display with a window manager:
# - a save onto a full disk says so in a box at the close; "はい" while the disk is still full
#   asks again, and once there is room it saves (needs root, for a tmpfs of its own);
# - Notepad's "Unicode" and "Unicode big endian" Data.ini are played and saved back as UTF-16LE
#   and UTF-16BE, their other lines kept;
# - a FIFO, and a link to /dev/zero, as Data.ini each give the Data.ini report at once.
# Usage: game_files_test.sh PROGRAM_DIR [PART]   (the Linux game's folder; each PART runs on a
# display of its own)
set -euo pipefail
program_dir=$(cd "${1:?usage: game_files_test.sh PROGRAM_DIR [PART]}" && pwd)
part=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
starting_data_ini=$source_dir/assets/Data.ini
# Pictures of the boxes, for people to look at.
shots=$program_dir/tests/stats/screenshots

# A picture of the display at a failure, kept beside the others.
fail() {
    {
        echo "FAILED: $*"
        [ -z "${DISPLAY:-}" ] || [ -z "$part" ] || display_state
    } >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$part" ]; then
        mkdir -p "$shots"
        import -window root "$shots/$part-failure.png" 2>/dev/null || true
    fi
    exit 1
}

# Each part in a fresh folder on its own display; the full disk in a mount namespace of its own,
# so that the tmpfs is gone with it.
if [ -z "$part" ]; then
    for part in unicode not_a_file full_disk; do
        runner=()
        if [ $part = full_disk ]; then
            if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
                echo "SKIPPED full_disk: a tmpfs of our own needs root; the file layer's tests fake it"
                continue
            fi
            runner=(unshare -m --propagation private)
        fi
        "${runner[@]}" timeout 600 "$source_dir/tests/support/own_display.sh" bash "$0" "$program_dir" $part
    done
    exit 0
fi

source "$source_dir/tests/support/x_display.sh"
source "$source_dir/tests/support/x_keys.sh"
# Under AddressSanitizer the game's normal ends are checked for leaks; those of the system's
# own libraries are not ours.
export LSAN_OPTIONS="suppressions=$source_dir/tests/support/lsan-system-libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
game_pid=''
cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "${wm_pid:-}" ] || kill "$wm_pid" 2>/dev/null || true
    wait || true
    mountpoint -q "$work/game" 2>/dev/null && umount "$work/game"
    rm -rf "$work"
}
trap cleanup EXIT

start_window_manager

game_dir=$work/game
mkdir "$game_dir"

copy_game() {
    cp "$program_dir/setsuna" "$program_dir"/*.BMP "$game_dir/"
}

start_game() {
    QT_QPA_PLATFORM=xcb "$game_dir/setsuna" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Prints the id of the shown window with caption $1 once it is there.
find_window() {
    timeout 120 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 ||
        fail "no window with the caption \"$1\" within 120 s: $(cat "$work/game.log")"
}

expect_exit_code() {
    local code=0
    timeout 120 tail --pid="$game_pid" -f /dev/null || fail "the game did not end within 120 s"
    wait "$game_pid" || code=$?
    game_pid=
    [ "$code" -eq "$1" ] || fail "the game ended with exit code $code, not $1"
}

# The starting Data.ini with saikouti and asondakazu set, in UTF-8.
data_ini() {
    sed -e "s/^saikouti=0/saikouti=$1/" -e "s/^asondakazu=0/asondakazu=$2/" "$starting_data_ini"
}

case $part in
full_disk)
    # Room for the game and a little more, then not a byte left.
    size_kb=$(($(du -sk "$program_dir/setsuna" | cut -f1) + 6 * 80 + 256))
    mount -t tmpfs -o size=${size_kb}k tmpfs "$game_dir" || fail "cannot mount a tmpfs"
    copy_game
    data_ini 9 4 >"$game_dir/Data.ini"
    cp "$game_dir/Data.ini" "$work/before.ini"
    start_game
    main=$(find_window "刹那野の夕映え")
    dd if=/dev/zero of="$game_dir/filler" bs=4k 2>/dev/null || true
    [ "$(df --output=avail "$game_dir" | tail -1)" -eq 0 ] || fail "the disk did not fill up"

    send_keys "$main" alt+F4
    box=$(find_window "エラー")
    mkdir -p "$shots"
    import -window "$box" "$shots/failed-save-box.png"
    cmp -s "$work/before.ini" "$game_dir/Data.ini" || fail "the failed save changed Data.ini"
    [ -z "$(find "$game_dir" -name 'Data.ini.tmp-*')" ] || fail "the failed save left its temporary file"
    # "はい" has the keyboard: trying again on a disk that is still full asks again.
    send_keys "$box" Return
    box=$(another_window "エラー" "$box")
    kill -0 "$game_pid" || fail "the game ended although the save failed again"
    rm "$game_dir/filler"
    send_keys "$box" Return
    expect_exit_code 0
    data_ini 9 5 | cmp -s - "$game_dir/Data.ini" ||
        fail "trying again did not save one more play: $(cat "$game_dir/Data.ini")"
    echo "full disk: the close told so, asked again while full, and saved once there was room"
    ;;
unicode)
    copy_game
    # As Notepad saves it: the byte-order mark, then UTF-16, a note of the player's on top.
    notepad_unicode() {
        { printf '\xef\xbb\xbf; 刹那野の記録\r\n' && data_ini 31 "$2"; } | iconv -f UTF-8 -t "$1"
    }
    for encoding in UTF-16LE UTF-16BE; do
        notepad_unicode $encoding 41 >"$game_dir/Data.ini"
        start_game
        main=$(find_window "刹那野の夕映え")
        send_keys "$main" alt+F4
        expect_exit_code 0
        notepad_unicode $encoding 42 | cmp -s - "$game_dir/Data.ini" ||
            fail "Data.ini did not come back as $encoding with one more play: $(od -c "$game_dir/Data.ini" | head)"
    done
    echo "Notepad's Unicode Data.ini, either byte order: read, and saved back so with its note kept"
    ;;
not_a_file)
    copy_game
    for kind in fifo zero; do
        rm -f "$game_dir/Data.ini"
        case $kind in
        fifo) mkfifo "$game_dir/Data.ini" ;;
        zero) ln -s /dev/zero "$game_dir/Data.ini" ;;
        esac
        started=$(date +%s%N)
        start_game
        box=$(find_window "エラー")
        echo "$kind as Data.ini: the report after $((($(date +%s%N) - started) / 1000000)) ms"
        send_keys "$box" Return
        expect_exit_code 1
        case $kind in
        fifo) [ -p "$game_dir/Data.ini" ] || fail "the FIFO was replaced" ;;
        zero) [ "$(readlink "$game_dir/Data.ini")" = /dev/zero ] || fail "the link was replaced" ;;
        esac
    done
    ;;
esac
