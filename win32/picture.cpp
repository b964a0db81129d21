#include "win32/picture.h"

#include "duel/picture_files.h"
#include "win32/dpi.h"

#include <cstring>
#include <memory>
#include <olectl.h>

namespace win32 {

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface> using Com = std::unique_ptr<Interface, Releaser>;

// The file's bytes as a stream over memory; null when there is no memory for them.
Com<IStream> streamOver(const std::string& bytes) {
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
    const duel::PictureBytes file = duel::readPictureFile(path);
    if (file.result != duel::PictureShow::shown) {
        return file.result;
    }
    const Com<IStream> stream = streamOver(file.bytes);
    Bitmap read = stream ? decode(*stream, file.bytes.size()) : nullptr;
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
