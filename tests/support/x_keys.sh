# shellcheck shell=bash
# Sourced by the window tests of both games: keys typed into a window on an X display that a
# window manager runs. The caller defines fail MESSAGE.

# Prints what a failure left on the display: each shown window with its caption, and the active
# one, so that a key lost or taken by the wrong window can be told from a game that did nothing.
display_state() {
    local window
    echo "--- the windows on show (the active one: $(xdotool getactivewindow 2>/dev/null || echo none)):"
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "$window \"$(xdotool getwindowname "$window" 2>/dev/null)\""
    done
}

# Makes the window $1 the active one. While the window manager moves the focus it can name no
# active window for a moment; xdotool's --sync then gives up waiting without failing, and keys
# typed next are lost. So the active window is read back, and the activation asked again.
activate() {
    local tries=50
    until timeout 2 xdotool windowactivate --sync "$1" 2>/dev/null &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || fail "the window $1 could not be made the active one"
        sleep 0.1
    done
}

# Waits until the window $1, which the game opened and made the active one, is so: until then the
# game's own activation may still come, and take the keyboard from a window activated meanwhile.
await_active() {
    timeout 120 bash -c "until [ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]; do sleep 0.1; done" ||
        fail "the window $1 that the game opened did not become the active one within 120 s"
}

# Prints the id of a shown window with caption $1 other than the window $2 once there is one: the
# box that follows a box of the same caption.
another_window() {
    timeout 120 bash -c "until xdotool search --onlyvisible --name '^$1\$' 2>/dev/null |
        grep -vx '$2'; do sleep 0.1; done" | head -n 1 | grep . ||
        fail "no other window with the caption \"$1\" within 120 s"
}

# Waits until no window with caption $1 is shown.
gone() {
    timeout 120 bash -c "while xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1; do
        sleep 0.1; done" || fail "the window \"$1\" was still shown after 120 s"
}

# Types keys (xdotool key names) into the window $1.
send_keys() {
    local window=$1
    shift
    activate "$window"
    xdotool key --clearmodifiers --delay 150 "$@"
}
