#include "win32/fonts.h"

#include "win32/text.h"

namespace win32 {

namespace {

// LOGFONTW holds a face name of at most 31 characters.
void setFaceName(LOGFONTW& font, const std::wstring& face) {
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
}

LOGFONTW japaneseFace(const std::wstring& face) {
    LOGFONTW font{};
    font.lfCharSet = SHIFTJIS_CHARSET;
    setFaceName(font, face);
    return font;
}

template <class Found>
int CALLBACK callFound(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
    return (*reinterpret_cast<Found*>(found))(std::wstring(font->lfFaceName));
}

// Calls found with the name of each installed family that has the Japanese character set, or
// of face alone when it is given, until found returns false.
template <class Found> void forEachJapaneseFamily(const std::wstring& face, Found found) {
    LOGFONTW wanted = japaneseFace(face);
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, callFound<Found>, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
}

bool installed(const std::wstring& face) {
    bool found = false;
    forEachJapaneseFamily(face, [&found](const std::wstring&) {
        found = true;
        return false;
    });
    return found;
}

bool namesGothic(const std::wstring& family) {
    return family.find(L"Gothic") != std::wstring::npos ||
           family.find(L"ゴシック") != std::wstring::npos;
}

// Any installed Japanese family, a Gothic one if there is one; vertical faces ("@" and a
// family's name) lie on their side. Empty when there is none.
std::wstring anyJapaneseFamily() {
    std::wstring chosen;
    forEachJapaneseFamily(L"", [&chosen](const std::wstring& family) {
        if (family.starts_with(L'@')) {
            return true;
        }
        if (chosen.empty() || namesGothic(family)) {
            chosen = family;
        }
        return !namesGothic(family);
    });
    return chosen;
}

} // namespace

LOGFONTW faceFor(std::string_view family) {
    const std::wstring named = wide(family);
    if (installed(named)) {
        return japaneseFace(named);
    }
    for (const std::string_view face : forms::gothicFaces) {
        if (installed(wide(face))) {
            return japaneseFace(wide(face));
        }
    }
    const std::wstring any = anyJapaneseFamily();
    // With no Japanese face at all the font mapper has the last word.
    return japaneseFace(any.empty() ? named : any);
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
    // By the cell's height rather than the em's, the cell being the line a STATIC control sets
    // its lines in: the layout was made for a face whose cell is its em, one line of text per
    // line of the boxes; any other face then keeps its lines inside the boxes too, only drawn a
    // little smaller.
    face.lfHeight = forms::lineBoxPixels(font, static_cast<int>(dpi_));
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
