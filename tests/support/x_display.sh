# shellcheck shell=bash
# Sourced by the window tests of both games: a private X display with a window manager. The caller
# defines fail MESSAGE and the folder $work; xvfb_pid and wm_pid name the processes started here.

# Starts Xvfb on a display number it finds free itself, so that the tests of several checkouts at
# once never race for one, and a window manager on it: activating a window and Alt+F4 need one.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    timeout 60 bash -c "until [ -s '$work/display' ]; do sleep 0.05; done" ||
        fail "Xvfb did not start within 60 s"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    start_window_manager
}

# Starts openbox on $DISPLAY. The first key typed on the display after it has started makes the
# X server tell it the keyboard map changed, and it lets go of its key bindings and takes them
# again: an Alt+F4 typed meanwhile would reach the window as a plain key, and the close would be
# lost on a busy machine. So one key that nothing binds is typed now, while no window is there
# to receive it; a window mapped later is managed after openbox has handled that change.
start_window_manager() {
    rm -f "$work/wm-ready"
    openbox --sm-disable --startup "touch '$work/wm-ready'" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    timeout 60 bash -c "until [ -e '$work/wm-ready' ]; do sleep 0.05; done" ||
        fail "openbox did not start within 60 s"
    xdotool key shift
}
