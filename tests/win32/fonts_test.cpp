#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"
#include "progression/ladder.h"
#include "progression/modes.h"
#include "stats/greeting.h"
#include "win32/fonts.h"
#include "win32/text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Shown {
    forms::Font font;
    std::string text;
    std::string where;
};

const forms::Control& controlNamed(const forms::Form& form, std::string_view name) {
    for (const forms::Control& control : form.controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::invalid_argument(std::string(name));
}

// Every text a window draws itself, with the font of its control: the tables' texts, and what
// the game puts into the title, the mode and the greeting.
std::vector<Shown> textsShown() {
    std::vector<Shown> shown;
    for (const forms::Form* form :
         {&forms::form1, &forms::frmData, &forms::form2, &forms::frmKakusi, &forms::frmAbout}) {
        for (const forms::Control& control : form->controls) {
            if (!control.hidden && !control.text.empty()) {
                shown.push_back({control.font, std::string(control.text),
                                 std::string(form->name) + "." + std::string(control.name)});
            }
        }
    }
    const forms::Font title = controlNamed(forms::form1, "lblSyougou").font;
    for (const progression::Rung& rung : progression::ladder) {
        shown.push_back({title, std::string(rung.title), "the title"});
    }
    const forms::Font mode = controlNamed(forms::form1, "lblMode").font;
    for (const progression::ModeRow& row : progression::modeTable) {
        shown.push_back({mode, std::string(row.modeText), "the mode"});
    }
    const forms::Font greeting = controlNamed(forms::frmData, "lblHitokoto").font;
    for (const std::int16_t played : {0, 11, 21, 101}) {
        shown.push_back({greeting, stats::greeting(played), "the greeting"});
    }
    return shown;
}

std::wstring faceOf(HDC dc) {
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    return face;
}

} // namespace

// A face without Japanese glyphs draws every Japanese character as an empty box; so does the
// system's message font on a Windows, or a Wine, without the face the windows name.
TEST(fonts, every_text_a_window_draws_has_its_glyphs_in_a_japanese_face) {
    win32::Fonts fonts(96);
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const Shown& shown : textsShown()) {
        SCOPED_TRACE(shown.where + ": " + shown.text);
        SelectObject(dc, fonts.of(shown.font));
        EXPECT_EQ(GetTextCharset(dc), SHIFTJIS_CHARSET) << win32::utf8(faceOf(dc));
        const std::wstring text = win32::wide(shown.text);
        std::vector<WORD> glyphs(text.size());
        ASSERT_EQ(GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                   GGI_MARK_NONEXISTING_GLYPHS),
                  text.size());
        std::wstring missing;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (glyphs[i] == 0xFFFF) {
                missing += text[i];
            }
        }
        EXPECT_EQ(win32::utf8(missing), "") << "no glyphs in " << win32::utf8(faceOf(dc));
    }
    DeleteDC(dc);
}
