/*
 * Changes how buttons react to keys and presses by subclassing them, with one window procedure for
 * each behaviour. Both can sit on the same button, and each passes messages on through
 * DefSubclassProc and removes itself at WM_NCDESTROY.
 */
#include "win32/buttons.h"

#include "win32/wake_timer.h"

#include <commctrl.h>

namespace win32 {

namespace {

constexpr UINT_PTR enterAsSpaceId = 1;
constexpr UINT_PTR pressDownId = 2;

// VK_RETURN is also the character Enter types.
bool isEnterKey(UINT message, WPARAM key) {
    return (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) && key == VK_RETURN;
}

LRESULT CALLBACK enterAsSpace(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    switch (message) {
    case WM_GETDLGCODE: {
        // Keeps the dialog manager from taking Enter away from the button.
        const LRESULT code = DefSubclassProc(button, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        // lParam is null when the dialog manager asks in general rather than about one message.
        if (key != nullptr && isEnterKey(key->message, key->wParam)) {
            return code | DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam == VK_RETURN) {
            // lParam goes on unchanged, so the button sees the repeat and release bits of the real
            // key.
            return DefSubclassProc(button, message, VK_SPACE, lParam);
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, enterAsSpace, enterAsSpaceId);
        break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

bool goesDown(UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr LPARAM wasDown = 1 << 30; // the key repeats while held
    switch (message) {
    case WM_LBUTTONDOWN:
    // The second of two quick presses can arrive as a double click in place of WM_LBUTTONDOWN.
    case WM_LBUTTONDBLCLK:
        return true;
    case WM_KEYDOWN:
        // Enter counts beside Space because the subclass installed last runs first: this one may
        // see the key before enterAsSpace has changed it.
        return (wParam == VK_SPACE || wParam == VK_RETURN) && (lParam & wasDown) == 0;
    }
    return false;
}

LRESULT CALLBACK pressDown(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
    auto* pressed = reinterpret_cast<std::function<void(duel::Instant)>*>(data);
    if (goesDown(message, wParam, lParam)) {
        // Taken before the button draws, so that drawing time is not added to the reaction.
        const duel::Instant now = steadyNow();
        // The button draws itself down first: what the press does may disable it or open a box.
        const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
        (*pressed)(now);
        return result;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(button, pressDown, pressDownId);
        delete pressed;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

void answerEnterAsSpace(HWND button) {
    SetWindowSubclass(button, enterAsSpace, enterAsSpaceId, 0);
}

void actOnPressDown(HWND button, std::function<void(duel::Instant)> pressed) {
    // The subclass owns this copy from here on, and pressDown deletes it at WM_NCDESTROY.
    auto* handler = new std::function<void(duel::Instant)>(std::move(pressed));
    SetWindowSubclass(button, pressDown, pressDownId, reinterpret_cast<DWORD_PTR>(handler));
}

} // namespace win32
