// Prints, in UTF-8, the text of the message box on show with the caption given: what the player
// reads in it, for a window test to check.
#include "tests/play/win32/game_windows.h"

#include <string>

namespace {

// The box's text once the box and its text are there: the window manager may show the box's
// frame a moment before Wine has made its controls. The limit only catches a box that never
// comes.
std::string textOfTheBox(const wchar_t* caption) {
    for (int tries = 1200; tries > 0; --tries) {
        if (const HWND box = FindWindowW(L"#32770", caption)) {
            if (std::string text = play::boxText(box); !text.empty()) {
                return text;
            }
        }
        Sleep(100);
    }
    return {};
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::string text = textOfTheBox(argv[1]);
    if (text.empty()) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
    return 0;
}
