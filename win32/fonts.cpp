#include "win32/fonts.h"

#include "win32/text.h"

#include <cmath>

namespace win32 {

namespace {

constexpr const wchar_t* fallbackFaces[] = {L"MS PGothic", L"Meiryo UI", L"Yu Gothic UI"};

// LOGFONTW holds a face name of at most 31 characters.
void setFaceName(LOGFONTW& font, const std::wstring& face) {
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
}

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

bool installed(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    setFaceName(wanted, face);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

LOGFONTW japaneseFace(const std::wstring& face) {
    LOGFONTW font{};
    font.lfCharSet = SHIFTJIS_CHARSET;
    setFaceName(font, face);
    return font;
}

LOGFONTW messageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont;
}

} // namespace

LOGFONTW faceFor(std::string_view family) {
    const std::wstring named = wide(family);
    if (installed(named)) {
        return japaneseFace(named);
    }
    for (const wchar_t* face : fallbackFaces) {
        if (installed(face)) {
            return japaneseFace(face);
        }
    }
    return messageFont();
}

Fonts::~Fonts() {
    for (const Made& made : made_) {
        DeleteObject(made.handle);
    }
}

HFONT Fonts::of(const forms::Font& font) {
    for (const Made& made : made_) {
        if (made.font.family == font.family && made.font.points == font.points &&
            made.font.bold == font.bold) {
            return made.handle;
        }
    }
    LOGFONTW face = faceFor(font.family);
    // By the cell's height rather than the em's: the layout was made for a face whose cell is
    // its em, one line of text per line of the boxes; any other face then keeps its lines
    // inside the boxes too, only drawn a little smaller.
    face.lfHeight = static_cast<LONG>(std::lround(font.points * dpi_ / 72.0));
    face.lfWidth = 0;
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfItalic = FALSE;
    face.lfUnderline = FALSE;
    face.lfStrikeOut = FALSE;
    const HFONT handle = CreateFontIndirectW(&face);
    made_.push_back({font, handle});
    return handle;
}

} // namespace win32
