#pragma once

#include "forms/form.h"

#include <string_view>
#include <vector>
#include <windows.h>

namespace win32 {

// The face a window's font family is drawn with, always with the Japanese character set: the
// family itself where Windows has it (a Japanese Windows has "ＭＳ Ｐゴシック"); else the first
// installed of the tables' faces drawn in its place; else any installed Japanese face, a Gothic
// one first. Gives the face name and character set.
LOGFONTW faceFor(std::string_view family);

// The fonts one window draws with at one DPI, made as they are first asked for.
class Fonts {
  public:
    explicit Fonts(UINT dpi) : dpi_(dpi) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    HFONT of(const forms::Font& font);

  private:
    struct Made {
        forms::Font font;
        HFONT handle;
    };
    UINT dpi_;
    std::vector<Made> made_;
};

} // namespace win32
