#include "win32/message_box.h"

#include "win32/modality.h"
#include "win32/text.h"

namespace win32 {

namespace {

struct ButtonSet {
    UINT type;
    std::int16_t unanswered; // should the box fail to open
};

ButtonSet buttonSet(duel::BoxButtons buttons) {
    switch (buttons) {
    case duel::BoxButtons::okCancel:
        return {MB_OKCANCEL, duel::answer::cancel};
    case duel::BoxButtons::yesNo:
        return {MB_YESNO, duel::answer::no};
    case duel::BoxButtons::ok:
        break;
    }
    return {MB_OK, duel::answer::ok};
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
    const ButtonSet set = buttonSet(buttons);
    const HWND owner = ownerOfBox(mainWindow);
    const OtherWindowsDisabled others(owner);
    // IDOK, IDCANCEL, IDYES and IDNO are the game's own answers 1, 2, 6 and 7.
    const int answer = MessageBoxW(owner, wide(text).c_str(), wide(title).c_str(),
                                   set.type | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    return answer != 0 ? static_cast<std::int16_t>(answer) : set.unanswered;
}

} // namespace win32
