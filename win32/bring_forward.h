#pragma once

#include <windows.h>

namespace win32 {

// Brings a top-level window of this program forward as it is (restored if minimized), on top of
// the others, and gives it the keyboard. From behind another program this takes the right to
// come forward, which the program in front hands over (a later start of the game does).
void bringForward(HWND window);

} // namespace win32
