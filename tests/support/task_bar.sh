# shellcheck shell=bash
# Sourced by the window tests of both games: whether a task bar lists an X window, by the rules
# task bars read from the window (the desktop's window-manager hints, as libwnck reads them): not
# a window that asks to be left out; not a desktop, dock or splash screen; not a utility, toolbar,
# menu or dialog window that is transient for another window.
in_task_bar() {
    local hints type
    hints=$(xprop -id "$1" _NET_WM_STATE _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR 2>/dev/null)
    ! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$hints" || return 1
    type=$(sed -n 's/^_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_\([A-Z]*\).*/\1/p' <<<"$hints")
    case $type in
    DESKTOP | DOCK | SPLASH) return 1 ;;
    UTILITY | TOOLBAR | MENU | DIALOG) ! grep -q '^WM_TRANSIENT_FOR(WINDOW)' <<<"$hints" ;;
    esac
}
