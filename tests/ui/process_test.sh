#!/usr/bin/env bash
# The game as real processes on an X display with a window manager: a window opened from the menu
# takes the keyboard at once, the system's request to end saves like the close box, a second copy
# on the same folder brings the first forward instead of running, and a lock left by a killed
# copy does not stop the next start; all in a folder 300 characters deep.
# Usage: process_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A game folder whose path is 300 characters long, in parts of Japanese, spaces and ASCII: deep
# folders play and save like any other.
deep_folder() {
    local LC_ALL=C.UTF-8 path="$work/刹那 野" part="深いフォルダ deep folder 刹那野の夕映え"
    while [ $((${#path} + ${#part} + 3)) -le 300 ]; do path+="/$part"; done
    echo "$path/$(printf "%0$((300 - ${#path} - 1))d" 0)"
}
game_dir=$(deep_folder)
mkdir -p "$game_dir"
cp "$build_dir/setsuna" "$build_dir"/*.BMP "$game_dir/"
cp "$source_dir/assets/Data.ini" "$game_dir/Data.ini"
export game_dir work keys="$source_dir/tests/support/x_keys.sh"
# Under AddressSanitizer the game's normal ends are checked for leaks; those of the system's
# own libraries are not ours.
export LSAN_OPTIONS="suppressions=$source_dir/tests/support/lsan-system-libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
    fail() { echo "FAILED: $*" >&2; exit 1; }
    source "$keys"
    openbox --sm-disable --startup "touch \"$work/wm-ready\"" >/dev/null 2>&1 &
    timeout 10 bash -c "until [ -e \"$work/wm-ready\" ]; do sleep 0.05; done" ||
        fail "openbox did not start"
    main_window() { timeout 15 xdotool search --sync --onlyvisible --name "^刹那野の夕映え$" | head -1; }
    start() { QT_QPA_PLATFORM=xcb "$game_dir/setsuna" >/dev/null 2>&1 & game=$!; }

    # Escape typed right after the version information opened closes it.
    start
    window=$(main_window) || fail "the game did not show its window"
    send_keys "$window" alt+m v
    timeout 10 xdotool search --sync --onlyvisible --name "^ﾊﾞｰｼﾞｮﾝ情報$" >/dev/null ||
        fail "the version information did not open"
    xdotool key Escape
    sleep 0.5
    ! xdotool search --onlyvisible --name "^ﾊﾞｰｼﾞｮﾝ情報$" >/dev/null ||
        fail "Escape did not reach the version information"

    # A false start is played, then SIGTERM: the save runs and the play and the false start count.
    send_keys "$window" space
    sleep 0.3
    xdotool key space
    timeout 10 xdotool search --sync --onlyvisible --name "^ふらいんぐ！$" >/dev/null ||
        fail "the false start box did not show"
    xdotool key Return
    sleep 0.3
    kill -TERM $game
    status=0; wait $game || status=$?
    [ $status -eq 0 ] || fail "SIGTERM ended the game with status $status"
    grep -q "^asondakazu=1" "$game_dir/Data.ini" || fail "SIGTERM lost the play: $(cat "$game_dir/Data.ini")"
    grep -q "^sikirikazu=1" "$game_dir/Data.ini" || fail "SIGTERM lost the false start"

    # A second start on the same folder brings the minimized first copy forward and ends.
    start; first=$game
    window=$(main_window) || fail "the game did not show its window"
    xdotool windowminimize --sync "$window"
    QT_QPA_PLATFORM=xcb timeout 15 "$game_dir/setsuna" >/dev/null 2>&1 ||
        fail "the second copy did not end by itself"
    sleep 0.5
    shown=$(xdotool search --onlyvisible --name "^刹那野の夕映え$" | wc -l)
    [ "$shown" -eq 1 ] || fail "$shown main windows on show after the second start"
    kill -0 $first || fail "the first copy is gone"

    # Killed outright, the first copy leaves its lock behind; the next start takes it over.
    kill -KILL $first; wait $first || true
    start; stays=$game
    window=$(main_window) || fail "a stale lock stopped the next start"

    # Closed while its statistics window stays open, a copy has saved for good: the next start
    # runs a game of its own instead of showing the closed window again.
    send_keys "$window" alt+m d
    timeout 10 xdotool search --sync --onlyvisible --name "^いろいろデータ$" >/dev/null ||
        fail "the statistics window did not open"
    send_keys "$window" alt+F4
    sleep 0.5
    kill -0 $stays || fail "the statistics window did not keep its copy running"
    grep -q "^asondakazu=2" "$game_dir/Data.ini" || fail "the close did not save"
    start
    window=$(main_window) || fail "the next start showed no main window"
    kill -0 $game || fail "the next start ended instead of running"
    kill -TERM $game; wait $game || true
    kill -TERM $stays; wait $stays || true
    grep -q "^asondakazu=3" "$game_dir/Data.ini" || fail "the last copy did not save"
'
