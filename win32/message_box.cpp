#include "win32/message_box.h"

#include "win32/modality.h"
#include "win32/text.h"

#include <string_view>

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

// The kind of the box about to open, until its buttons have their captions. A box opened from
// inside an open one is the only one still waiting for its captions.
const forms::BoxKind* waitingForCaptions = nullptr;

// The system's box numbers each button with the answer it gives.
LRESULT CALLBACK captionOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && waitingForCaptions != nullptr && isMessageBox(window)) {
        for (const forms::BoxButton& button : waitingForCaptions->shown()) {
            SetDlgItemTextW(window, button.answer, wide(button.caption).c_str());
        }
        waitingForCaptions = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The system captions the buttons in the language of Windows ("No" on an English one); the
// game's texts name them as the kinds' table does, so the box takes the table's captions.
class TableCaptions {
  public:
    explicit TableCaptions(const forms::BoxKind& kind)
        : hook_(SetWindowsHookExW(WH_CBT, captionOnActivation, nullptr, GetCurrentThreadId())) {
        waitingForCaptions = &kind;
    }
    ~TableCaptions() {
        waitingForCaptions = nullptr;
        if (hook_ != nullptr) {
            UnhookWindowsHookEx(hook_);
        }
    }
    TableCaptions(const TableCaptions&) = delete;
    TableCaptions& operator=(const TableCaptions&) = delete;

  private:
    HHOOK hook_;
};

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

bool isMessageBox(HWND window) {
    wchar_t className[8] = {};
    return GetClassNameW(window, className, 8) > 0 && std::wstring_view(className) == L"#32770";
}

std::int16_t showMessageBox(HWND mainWindow, const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) {
    const forms::BoxKind& kind = forms::boxKind(buttons);
    const HWND owner = ownerOfBox(mainWindow);
    const OtherWindowsDisabled others(owner);
    const TableCaptions captions(kind);
    // IDOK, IDCANCEL, IDYES and IDNO are the game's own answers 1, 2, 6 and 7.
    const int answer = MessageBoxW(owner, wide(text).c_str(), wide(title).c_str(),
                                   boxType(buttons) | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    // A box that could not open changes nothing.
    return answer != 0 ? static_cast<std::int16_t>(answer) : kind.unchangedAnswer;
}

} // namespace win32
