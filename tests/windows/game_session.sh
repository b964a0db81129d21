# shellcheck shell=bash
# Sourced by the window tests: the game copied into a fresh folder whose path holds a space and
# Japanese characters, started under Wine on a private X display with a window manager, and a
# clean-up that ends every process started here, whatever happens.
# Arguments of every window test: PROGRAM_DIR STARTING_DATA_INI WINE_PREFIX SCREENSHOT_DIR
set -euo pipefail
program_dir=$1
starting_data_ini=$2
shots=$4
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_keys.sh"
wine_use_prefix "$3"

pictures=(hajime.BMP syoubu.BMP kati.BMP make.BMP tobu.BMP kimari.BMP)
work=$(mktemp -d)
xvfb_pid='' wm_pid='' game_pid=''

end_session() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    wine_stop
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap end_session EXIT

fail() {
    mkdir -p "$shots"
    [ -z "${DISPLAY:-}" ] || import -window root "$shots/$(basename "$0" .sh)-failure.png" || true
    {
        echo "FAILED: $*"
        echo "--- the game's output:"
        cat "$work/game.log" 2>/dev/null || true
    } >&2
    exit 1
}

# The game folder as a player has it: the program, the pictures but those named, the starting
# Data.ini.
copy_game() {
    mkdir -p "$game_dir"
    cp "$program_dir/setsuna.exe" "$game_dir/"
    local picture
    for picture in "${pictures[@]}"; do
        [[ " $* " == *" $picture "* ]] || cp "$program_dir/$picture" "$game_dir/"
    done
    cp "$starting_data_ini" "$game_dir/Data.ini"
}

# Wine's drive Z: is the Unix root.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# Puts the game into the folder $1 (made by copy_game), run from another folder so that it must
# find its files beside itself. The time limit only ends a hung game.
use_game_dir() {
    game_dir=$1
    game_command=(env -C / timeout 600 "$wine_bin/wine64" "$game_dir/setsuna.exe")
}

# Holds the game's clock still (duel/test_clock.h) for the games started from now on: a strike
# then comes before the signal however busy the machine is. Only the program's test build, which
# lies in test-clock/ beside the program, reads that clock: it takes the place of setsuna.exe in
# the game folder copied before.
hold_clock() {
    cp "$program_dir/test-clock/setsuna.exe" "$game_dir/"
    echo 3600000 >"$work/clock"
    SETSUNA_TEST_CLOCK=$(windows_path "$work/clock")
    export SETSUNA_TEST_CLOCK
}
use_game_dir "$work/刹那野 の夕映え"

# Starts the display and a server of the prefix's own for it: a server left by programs that
# ran with no display would give the game's windows no display.
start_wine() {
    start_display
    wine_ensure_prefix
    wine_stop
    wine_start_server
}

launch_game() {
    "${game_command[@]}" >"$work/game.log" 2>&1 &
    game_pid=$!
}

start_game() {
    start_wine
    launch_game
}

# Prints the id of the shown window with caption $1 once it is there.
find_window() {
    timeout 120 xdotool search --sync --all --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 ||
        fail "no window with the caption \"$1\" within 120 s"
}

# Whether the X window $1 lies above the X window $2 in the window manager's stacking.
stacked_above() {
    local stacking position=0 upper=-1 lower=-1 window
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g')
    for window in $stacking; do
        [ $((window)) -ne "$1" ] || upper=$position
        [ $((window)) -ne "$2" ] || lower=$position
        position=$((position + 1))
    done
    [ "$upper" -gt "$lower" ] && [ "$lower" -ge 0 ]
}

# Saves a picture of the window $1 as $2.png in the screenshot folder, for people to look at.
screenshot() {
    mkdir -p "$shots"
    import -window "$1" "$shots/$2.png"
}

# Waits until the main window $1 shows the picture file $2, pixel for pixel, in its picture area:
# 150 × 150 pixels at (16, 24) in the 257 × 274 client area, which lies below the menu bar at the
# bottom of the window. After $3 seconds of trying that counts as a hang.
wait_for_picture() {
    local height picture shown end=$((SECONDS + $3))
    height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    picture=$(convert "$program_dir/$2" -depth 8 rgb:- | md5sum)
    until shown=$(import -window "$1" -crop "150x150+16+$((height - 274 + 24))" -depth 8 rgb:- |
        md5sum) && [ "$shown" = "$picture" ]; do
        [ $SECONDS -lt $end ] || fail "the window did not show $2 within $3 s"
        sleep 0.1
    done
}

# Plays one round on the main window $1 through the keyboard: "勝負！", the signal picture, a
# strike well after the signal's big tick (too slow, whatever this machine's speed), its box
# answered and the loss's picture shown.
play_too_slow_round() {
    send_keys "$1" space
    wait_for_picture "$1" syoubu.BMP 120
    screenshot "$1" signal
    # The signal's big tick lasts 550 ms after its picture showed: a strike later is too slow.
    sleep 1
    send_keys "$1" space
    local box
    box=$(find_window "敗れたり…")
    screenshot "$box" too-slow-box
    send_keys "$box" Return
    wait_for_picture "$1" make.BMP 120
}

# Prints the times played stored in the game folder's Data.ini.
stored_plays() {
    grep -oP '^asondakazu=\K[0-9]+' "$game_dir/Data.ini" || fail "no asondakazu in Data.ini"
}

# Waits for the game's end and checks its exit code against $1.
expect_exit_code() {
    local code=0
    wait "$game_pid" || code=$?
    game_pid=
    [ "$code" -eq "$1" ] || fail "the game ended with exit code $code, not $1"
}

expect_unchanged_data_ini() {
    cmp -s "$starting_data_ini" "$game_dir/Data.ini" ||
        fail "Data.ini changed: $(cat "$game_dir/Data.ini")"
}
