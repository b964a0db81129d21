#include "win32/picture.h"

#include "win32/dpi.h"
#include "win32/text.h"

#include <array>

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

constexpr int builtInSide = 150;

// The sky runs from a dark red overhead to a glowing orange at the horizon.
void drawSky(HDC dc, int horizon) {
    for (int y = 0; y < horizon; ++y) {
        const int glow = y * 255 / horizon;
        const RECT band{0, y, builtInSide, y + 1};
        const HBRUSH brush =
            CreateSolidBrush(RGB(120 + glow * 135 / 255, 20 + glow * 120 / 255, 30));
        FillRect(dc, &band, brush);
        DeleteObject(brush);
    }
}

void fill(HDC dc, COLORREF colour, auto draw) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    draw();
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A swordsman in silhouette at x on the ground, facing right (direction 1) or left (-1), his
// blade held out towards the other.
void drawSwordsman(HDC dc, int x, int ground, int direction) {
    const auto at = [x, direction](int dx, int y) { return POINT{x + dx * direction, y}; };
    const std::array<POINT, 8> body{at(-9, ground),      at(-5, ground - 22), at(-7, ground - 40),
                                    at(-3, ground - 48), at(5, ground - 48),  at(8, ground - 36),
                                    at(6, ground - 22),  at(10, ground)};
    Polygon(dc, body.data(), static_cast<int>(body.size()));
    Ellipse(dc, x - 5, ground - 60, x + 6, ground - 48);
    const std::array<POINT, 4> blade{at(6, ground - 38), at(34, ground - 52), at(35, ground - 50),
                                     at(7, ground - 35)};
    Polygon(dc, blade.data(), static_cast<int>(blade.size()));
}

void drawScene(HDC dc) {
    constexpr int horizon = 108;
    drawSky(dc, horizon);
    fill(dc, RGB(255, 214, 90), [dc] { Ellipse(dc, 55, horizon - 20, 95, horizon + 20); });
    fill(dc, RGB(40, 16, 10), [dc] { Rectangle(dc, 0, horizon, builtInSide, builtInSide); });
    fill(dc, RGB(0, 0, 0), [dc] {
        drawSwordsman(dc, 32, horizon + 12, 1);
        drawSwordsman(dc, 118, horizon + 12, -1);
    });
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

Bitmap drawBuiltInPicture() {
    const HDC screen = GetDC(nullptr);
    Bitmap picture(CreateCompatibleBitmap(screen, builtInSide, builtInSide));
    const HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, picture.get());
    drawScene(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
    return picture;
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
