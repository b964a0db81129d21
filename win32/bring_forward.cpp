#include "win32/bring_forward.h"

namespace win32 {

void bringForward(HWND window) {
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    }
    // Raised on its own as well: activating a window that is already open does not raise it
    // under Wine, which leaves the window manager's stacking alone.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

} // namespace win32
