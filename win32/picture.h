#pragma once

#include "duel/front_end.h"

#include <memory>
#include <string>
#include <type_traits>
#include <windows.h>

namespace win32 {

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

// Reads the bitmap file at path (UTF-8) anew, as duel::readPicture tells what it shows as; a
// picture not shown leaves picture as it was.
duel::PictureShow readPicture(const std::string& path, Bitmap& picture);

// The picture the duel area shows before start-up replaces it, from the program file: the same
// drawn picture the Linux game compiles in.
Bitmap builtInPicture();

// Draws picture with its top-left corner at topLeft, each of its pixels as large as a pixel at
// 96 DPI is at dpi.
void drawPicture(HDC target, HBITMAP picture, POINT topLeft, UINT dpi);

} // namespace win32
