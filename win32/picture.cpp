#include "win32/picture.h"

#include "stats/long_path.h"
#include "win32/dpi.h"
#include "win32/text.h"

#include <memory>
#include <olectl.h>
#include <type_traits>

namespace win32 {

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface> using Com = std::unique_ptr<Interface, Releaser>;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

bool missing(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
               error == ERROR_INVALID_NAME;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A bitmap file too short for its own headers. OLE's reader, under Wine, reads such a header on
// past the file's end into whatever memory follows, and may then take the file for a picture.
bool headersCut(const BYTE* bytes, DWORD size) {
    constexpr DWORD fileHeader = 14;
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
        return false; // not a bitmap file: OLE's reader turns it down itself
    }
    if (size < fileHeader + 4) {
        return true;
    }
    const DWORD infoHeader =
        bytes[14] | bytes[15] << 8 | bytes[16] << 16 | static_cast<DWORD>(bytes[17]) << 24;
    return size - fileHeader < infoHeader;
}

// The whole file as a stream over memory; null when it cannot be read or is a bitmap cut short.
Com<IStream> readIntoStream(const std::wstring& path, DWORD& size) {
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length{};
    if (file.get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.get(), &length) ||
        length.HighPart != 0) {
        return nullptr;
    }
    size = length.LowPart;
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (memory == nullptr) {
        return nullptr;
    }
    DWORD got = 0;
    auto* bytes = static_cast<BYTE*>(GlobalLock(memory));
    const BOOL read = ReadFile(file.get(), bytes, size, &got, nullptr);
    const bool cut = read && got == size && headersCut(bytes, size);
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (!read || got != size || cut || FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return Com<IStream>(stream);
}

// Decoded by OLE's picture reader, from memory: LoadImageW opens the file itself and, under Wine,
// cannot open one whose path is longer than 260 characters.
Bitmap decode(IStream& stream, DWORD size) {
    IPicture* loaded = nullptr;
    if (FAILED(OleLoadPicture(&stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(&loaded)))) {
        return nullptr;
    }
    const Com<IPicture> picture(loaded);
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
        FAILED(picture->get_Handle(&handle))) {
        return nullptr;
    }
    // The picture owns its bitmap and deletes it with itself.
    return Bitmap(static_cast<HBITMAP>(CopyImage(reinterpret_cast<HBITMAP>(UINT_PTR{handle}),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

} // namespace

duel::PictureShow readPicture(const std::string& path, Bitmap& picture) {
    const std::wstring file = stats::extendedLengthPath(wide(path));
    if (missing(file)) {
        return duel::PictureShow::missing;
    }
    DWORD size = 0;
    const Com<IStream> stream = readIntoStream(file, size);
    Bitmap read = stream ? decode(*stream, size) : nullptr;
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
