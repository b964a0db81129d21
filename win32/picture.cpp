#include "win32/picture.h"

#include "win32/dpi.h"
#include "win32/text.h"

namespace win32 {

namespace {

bool missing(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
               error == ERROR_INVALID_NAME;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

duel::PictureShow readPicture(const std::string& path, Bitmap& picture) {
    const std::wstring file = wide(path);
    if (missing(file)) {
        return duel::PictureShow::missing;
    }
    Bitmap read(static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    if (!read) {
        return duel::PictureShow::unreadable;
    }
    picture = std::move(read);
    return duel::PictureShow::shown;
}

Bitmap builtInPicture() {
    return Bitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), L"BUILTIN",
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void drawPicture(HDC target, HBITMAP picture, POINT topLeft, UINT dpi) {
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    const HDC source = CreateCompatibleDC(target);
    const HGDIOBJ old = SelectObject(source, picture);
    if (dpi == baseDpi) {
        BitBlt(target, topLeft.x, topLeft.y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(target, HALFTONE);
        SetBrushOrgEx(target, 0, 0, nullptr);
        StretchBlt(target, topLeft.x, topLeft.y, scaled(size.bmWidth, dpi),
                   scaled(size.bmHeight, dpi), source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace win32
