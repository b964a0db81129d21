// Prints the captions of the buttons of the shown message box titled TITLE, one a line in UTF-8,
// as the player reads them: the window tests check them against the game's texts.
// Usage: box_buttons.exe TITLE
#include "win32/text.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

BOOL CALLBACK printButton(HWND child, LPARAM) {
    wchar_t className[16] = {};
    if (GetClassNameW(child, className, 16) > 0 && std::wstring_view(className) == L"Button" &&
        IsWindowVisible(child)) {
        wchar_t caption[64] = {};
        GetWindowTextW(child, caption, 64);
        std::printf("%s\n", win32::utf8(caption).c_str());
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: box_buttons.exe TITLE\n");
        return 2;
    }
    const HWND box = FindWindowW(L"#32770", argv[1]);
    if (box == nullptr || !IsWindowVisible(box)) {
        std::fprintf(stderr, "no message box is shown with that title\n");
        return 1;
    }
    EnumChildWindows(box, printButton, 0);
    return 0;
}
