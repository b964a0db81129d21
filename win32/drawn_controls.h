#pragma once

#include "forms/form.h"

#include <windows.h>

// The controls a window draws itself rather than making child windows of: lines and pictures.
namespace win32 {

void drawLine(HDC dc, const forms::Control& line, UINT dpi);

// A picture control with its frame, showing the program's icon (made for dpi) or the bitmap
// shown in it (either may be null).
void drawPictureControl(HDC dc, const forms::Control& picture, UINT dpi, HICON programIcon,
                        HBITMAP shown);

} // namespace win32
