#pragma once

#include <windows.h>

namespace win32 {

// Brings a top-level window forward as it is (restored if minimized), on top of the others, and
// gives it the keyboard; it may be another copy's window.
void bringForward(HWND window);

} // namespace win32
