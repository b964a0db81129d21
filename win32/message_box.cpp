#include "win32/message_box.h"

#include "win32/modality.h"
#include "win32/text.h"

namespace win32 {

namespace {

// The system's box with the kind's buttons; it makes the first one the default, as the kinds'
// table has it.
UINT boxType(duel::BoxButtons buttons) {
    switch (buttons) {
    case duel::BoxButtons::okCancel:
        return MB_OKCANCEL;
    case duel::BoxButtons::yesNo:
        return MB_YESNO;
    case duel::BoxButtons::ok:
        break;
    }
    return MB_OK;
}

bool takesInput(HWND window) {
    return window != nullptr && IsWindowVisible(window) && IsWindowEnabled(window);
}

HWND ownerOfBox(HWND mainWindow) {
    if (const HWND active = GetActiveWindow(); takesInput(active)) {
        return active;
    }
    return takesInput(mainWindow) ? mainWindow : nullptr;
}

} // namespace

std::int16_t showMessageBox(HWND mainWindow, const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) {
    const HWND owner = ownerOfBox(mainWindow);
    const OtherWindowsDisabled others(owner);
    // IDOK, IDCANCEL, IDYES and IDNO are the game's own answers 1, 2, 6 and 7.
    const int answer = MessageBoxW(owner, wide(text).c_str(), wide(title).c_str(),
                                   boxType(buttons) | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    // A box that could not open changes nothing.
    return answer != 0 ? static_cast<std::int16_t>(answer)
                       : forms::boxKind(buttons).unchangedAnswer;
}

} // namespace win32
