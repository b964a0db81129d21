#pragma once

#include "forms/form.h"

#include <windows.h>

// What the windows' tables say, in the Win32 API's words.
namespace win32 {

DWORD windowStyle(const forms::Form& form);
DWORD windowExStyle(const forms::Form& form);
DWORD labelStyle(forms::Align align);
COLORREF colourOf(forms::Colour colour);

} // namespace win32
