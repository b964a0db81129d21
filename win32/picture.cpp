#include "win32/picture.h"

#include "duel/picture_files.h"
#include "win32/dpi.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <olectl.h>
#include <string_view>

namespace win32 {

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface> using Com = std::unique_ptr<Interface, Releaser>;

// A bitmap file too short for its own headers. OLE's reader, under Wine, reads such a header on
// past the file's end into whatever memory follows, and may then take the file for a picture.
bool headersCut(std::string_view bytes) {
    constexpr std::size_t fileHeader = 14;
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
        return false; // not a bitmap file: OLE's reader turns it down itself
    }
    if (bytes.size() < fileHeader + 4) {
        return true;
    }
    const auto byte = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    const std::uint32_t infoHeader = byte(14) | byte(15) << 8 | byte(16) << 16 | byte(17) << 24;
    return bytes.size() - fileHeader < infoHeader;
}

// The file's bytes as a stream over memory; null when there is no memory for them.
Com<IStream> streamOver(std::string_view bytes) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (memory == nullptr) {
        return nullptr;
    }
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return Com<IStream>(stream);
}

// Decoded by OLE's picture reader, from memory: LoadImageW opens the file itself and, under Wine,
// cannot open one whose path is longer than 260 characters.
Bitmap decode(IStream& stream, std::size_t size) {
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
    return duel::readPicture(path, [&picture](std::string_view bytes) {
        if (headersCut(bytes)) {
            return false;
        }
        const Com<IStream> stream = streamOver(bytes);
        Bitmap read = stream ? decode(*stream, bytes.size()) : nullptr;
        if (!read) {
            return false;
        }
        picture = std::move(read);
        return true;
    });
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
