#pragma once

#include "duel/front_end.h"

#include <cstdint>
#include <string>
#include <windows.h>

namespace win32 {

// The system's message box, with no icon, modal to the whole program: it is owned by the
// program's active window (else by the main window; before that is shown, by none, which puts
// it in the middle of the screen) and every other window of the program is disabled while it
// is up. Its buttons read as the kinds' table captions them, on a Windows in any language. The
// answer as the game stores it.
std::int16_t showMessageBox(HWND mainWindow, const std::string& text, const std::string& title,
                            duel::BoxButtons buttons);

// The system's message boxes are dialogs of their own class; the game's own windows are not.
bool isMessageBox(HWND window);

} // namespace win32
