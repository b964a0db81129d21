# shellcheck shell=bash
# Sourced by the Linux game's process tests: the game copied into a fresh folder whose path holds
# a space and Japanese characters, a private X display with a window manager, and a clean-up that
# ends every process started here, whatever happens.
# Argument of every process test: BUILD_DIR
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$source_dir/tests/support/x_display.sh"
source "$source_dir/tests/support/x_keys.sh"
work=$(mktemp -d)
game_dir="$work/刹那 野"
xvfb_pid='' wm_pid='' game=''
# The guard's sockets and fallback lock in a runtime folder of the test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
started=()
# Under AddressSanitizer the game's normal ends are checked for leaks; those of the system's own
# libraries are not ours.
export LSAN_OPTIONS="suppressions=$source_dir/tests/support/lsan-system-libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

end_processes() {
    local pid
    for pid in "${started[@]}" $wm_pid $xvfb_pid; do
        kill -CONT "$pid" 2>/dev/null || true
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap end_processes EXIT

# A picture of the display at a failure, kept in the build tree.
fail() {
    {
        echo "FAILED: $*"
        [ -z "$xvfb_pid" ] || display_state
    } >&2
    if [ -n "$xvfb_pid" ]; then
        mkdir -p "$build_dir/tests/ui/screenshots"
        import -window root "$build_dir/tests/ui/screenshots/$(basename "$0" .sh)-failure.png" || true
    fi
    exit 1
}

# The games' clock stands still (duel/test_clock.h): a strike comes before the signal however
# busy the machine is. Only the program's test build, beside the program in test-clock/, reads
# that clock; $program is the shipped program for a test that needs the system's clock.
echo 3600000 >"$work/clock"
export SETSUNA_TEST_CLOCK=$work/clock
program=$build_dir/test-clock/setsuna

# The game folder $1 (the usual one without) as a player has it: the program, the pictures and
# the starting Data.ini.
copy_game() {
    local dir=${1:-$game_dir}
    mkdir -p "$dir"
    cp "$program" "$build_dir"/*.BMP "$dir/"
    cp "$source_dir/assets/Data.ini" "$dir/Data.ini"
}

# Starts the game of the folder $1 (the usual one without); its pid is in $game.
start_game() {
    QT_QPA_PLATFORM=xcb "${1:-$game_dir}/setsuna" >/dev/null 2>&1 &
    game=$!
    started+=("$game")
}

# Prints the id of the first main window on show once there is one.
main_window() {
    timeout 120 xdotool search --sync --onlyvisible --name "^刹那野の夕映え$" 2>/dev/null | head -1
}

# How many windows with caption $1 are on show.
shown() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Waits for a window with caption $1; fails with message $2 after 120 s.
expect_window() {
    timeout 120 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1 || fail "$2"
}

# True while the process $1 runs: one that has ended but was not waited for yet does not.
alive() {
    ps -o stat= -p "$1" 2>/dev/null | grep -qv Z
}

# Waits for the game $1 to end (after 120 s that counts as a hang); its exit status is then in
# $ended_with.
wait_for_end() {
    timeout 120 tail --pid="$1" -f /dev/null || fail "the game $1 did not end within 120 s"
    ended_with=0
    wait "$1" || ended_with=$?
}

# The value stored under key $1 in the Data.ini of folder $2 (the usual one without).
stored() {
    tr -d '\r' <"${2:-$game_dir}/Data.ini" | sed -n "s/^$1=//p"
}

# Starts a round on the main window $1 and strikes before the signal: "ふらいんぐ！" opens.
false_start() {
    send_keys "$1" space
    sleep 0.3
    xdotool key space
    expect_window "ふらいんぐ！" "the false start box did not show"
}

# Answers the "ふらいんぐ！" on show with its OK and waits until it has gone: until then the box
# blocks its main window, which takes no key and no close.
answer_false_start() {
    send_keys "$(xdotool search --onlyvisible --name '^ふらいんぐ！$' | head -1)" Return
    gone "ふらいんぐ！"
}
