#include "win32/bring_forward.h"

namespace win32 {

namespace {

// Wine's X11 driver never asks the window manager to raise or activate a window that is already
// on the screen, whoever asks for it; a window it maps anew is activated by the window manager.
// One already in front is left alone: keys typed meanwhile would go astray.
bool runsUnderWine() {
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

} // namespace

void bringForward(HWND window) {
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    } else if (runsUnderWine() && GetForegroundWindow() != window) {
        ShowWindow(window, SW_HIDE);
        ShowWindow(window, SW_SHOW);
    }
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

} // namespace win32
