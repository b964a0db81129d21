// Prints, in UTF-8, the text of the message box on show with the caption given: what the player
// reads in it, for a window test to check.
#include "tests/play/win32/game_windows.h"

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    const HWND box = FindWindowW(L"#32770", argv[1]);
    if (box == nullptr) {
        return 1;
    }
    const std::string text = play::boxText(box);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
    return 0;
}
