/*
 * Walks the calling thread's top-level windows once, recording each form window it disables for
 * the destructor to undo.
 */
#include "win32/modality.h"

#include "win32/form_window.h"

namespace win32 {

namespace {

struct Disabling {
    HWND keep;
    std::vector<HWND>& disabled;
};

BOOL CALLBACK disableUnlessKept(HWND window, LPARAM data) {
    auto& disabling = *reinterpret_cast<Disabling*>(data);
    // Skipping windows already disabled lets instances nest: an inner one ending leaves the outer
    // one's windows disabled.
    if (window != disabling.keep && FormWindow::isFormWindow(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabling.disabled.push_back(window);
    }
    return TRUE;
}

} // namespace

OtherWindowsDisabled::OtherWindowsDisabled(HWND keep) {
    Disabling disabling{keep, disabled_};
    EnumThreadWindows(GetCurrentThreadId(), disableUnlessKept,
                      reinterpret_cast<LPARAM>(&disabling));
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
    for (const HWND window : disabled_) {
        // A recorded window may have been destroyed in the meantime.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

} // namespace win32
