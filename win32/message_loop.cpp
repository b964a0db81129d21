#include "win32/message_loop.h"

#include "win32/form_window.h"

#include <windows.h>

namespace win32 {

namespace {

// The dialog manager has the first look at a window's keys: Tab and Shift+Tab between its
// buttons, Space and Enter on the focused one, Enter and Escape for a window whose OK answers
// them wherever the focus is.
void dispatch(MSG& message) {
    const HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (window != nullptr && FormWindow::isFormWindow(window) &&
        IsDialogMessageW(window, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

int runMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

void runMessageLoopUntil(const bool& done) {
    MSG message{};
    while (!done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            return;
        }
        dispatch(message);
    }
}

} // namespace win32
