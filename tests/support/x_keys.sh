# shellcheck shell=bash
# Sourced by the window tests of both games: keys typed into a window on an X display that a
# window manager runs. The caller defines fail MESSAGE.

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

# Types keys (xdotool key names) into the window $1.
send_keys() {
    local window=$1
    shift
    activate "$window"
    xdotool key --clearmodifiers --delay 150 "$@"
}
