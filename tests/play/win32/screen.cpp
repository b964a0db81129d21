/*
 * Turns bitmaps into plain arrays of 32-bit pixels, so that a picture from a file and a piece of
 * the live screen can be compared value by value. Both readers end in the same conversion, which
 * has GDI deliver the rows from the top and then clears the byte that is no colour. Saving goes
 * the other way: it captures the whole screen and writes the two bitmap headers with the pixels
 * straight behind them.
 */
#include "tests/play/win32/screen.h"

#include <fstream>

namespace play {

namespace {

BITMAPINFO topDown(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for the top row first; with a positive one GDI works from the bottom
    // row up.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

Pixels pixelsOf(HDC dc, HBITMAP bitmap, int width, int height) {
    Pixels pixels{width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) *
                                             static_cast<std::size_t>(height))};
    BITMAPINFO info = topDown(width, height);
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.rgb.data(), &info, DIB_RGB_COLORS);
    for (std::uint32_t& pixel : pixels.rgb) {
        // The high byte is no colour and may differ between sources; left in, 0xFF102030 and
        // 0x00102030 would compare as different pixels.
        pixel &= 0x00FFFFFF;
    }
    return pixels;
}

} // namespace

Pixels pixelsOfFile(const std::filesystem::path& file) {
    const auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0,
                                                        LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (bitmap == nullptr) {
        return {};
    }
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    const HDC screen = GetDC(nullptr);
    Pixels pixels = pixelsOf(screen, bitmap, size.bmWidth, size.bmHeight);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    return pixels;
}

Pixels pixelsOnScreen(RECT place) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    Pixels pixels = pixelsOf(memory, bitmap, width, height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void saveScreen(const std::filesystem::path& file) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const Pixels pixels = pixelsOnScreen({0, 0, width, height});
    BITMAPINFO info = topDown(width, height);
    const auto bytes = static_cast<DWORD>(pixels.rgb.size() * sizeof pixels.rgb[0]);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42; // "BM"
    // 14 + 40 = 54 bytes come before the pixels. Rows of 32-bit pixels need no padding.
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + bytes;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(reinterpret_cast<const char*>(pixels.rgb.data()), bytes);
}

} // namespace play
