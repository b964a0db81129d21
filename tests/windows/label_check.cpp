// The main window's table as the Windows front end renders it, on a display under Wine: its
// labels one character wide read back from their controls and measured as the controls draw
// them. With `--show STREAK` it shows the window with that streak's title until it is closed,
// for a screenshot.
#include "forms/main_form.h"
#include "progression/ladder.h"
#include "win32/form_window.h"
#include "win32/message_loop.h"
#include "win32/text.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

class MainTable final : public win32::FormWindow {
  public:
    MainTable() : FormWindow(forms::form1) {
        create(L"SetsunaLabelCheck");
        open();
    }
    using FormWindow::control;
    using FormWindow::setControlText;
};

// What a label shows: the lines of its window text, and the box that its control's drawing of
// that text covers (DrawText as a centred STATIC control calls it, measuring instead of
// drawing), against its own box and its font's line height.
struct Shown {
    std::vector<std::wstring> lines;
    RECT drawn;
    RECT box;
    int lineHeight;
};

Shown shownBy(HWND label) {
    Shown shown{};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(label)), L'\0');
    GetWindowTextW(label, text.data(), static_cast<int>(text.size()) + 1);
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find(L"\r\n", from), text.size());
        shown.lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    GetClientRect(label, &shown.box);
    const HDC dc = GetDC(label);
    const HGDIOBJ before =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    shown.lineHeight = metrics.tmHeight;
    shown.drawn = {0, 0, shown.box.right, 0};
    DrawTextW(dc, text.c_str(), -1, &shown.drawn,
              DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, before);
    ReleaseDC(label, dc);
    return shown;
}

// One character a line, in order, no line broken again, all of them inside the box. The titles
// hold no character outside the 16-bit range, so each UTF-16 unit is a character.
void expectOneCharacterPerLine(HWND label, std::string_view text) {
    const std::wstring characters = win32::wide(text);
    const Shown shown = shownBy(label);
    std::vector<std::wstring> expected;
    for (const wchar_t c : characters) {
        expected.emplace_back(1, c);
    }
    EXPECT_EQ(shown.lines, expected);
    EXPECT_EQ(shown.drawn.bottom - shown.drawn.top,
              static_cast<int>(expected.size()) * shown.lineHeight);
    EXPECT_LE(shown.drawn.right - shown.drawn.left, shown.box.right) << "wider than the label";
    EXPECT_LE(shown.drawn.bottom, shown.box.bottom) << "taller than the label";
}

TEST(labels, every_title_of_the_ladder_reads_one_character_a_line_in_the_title_label) {
    MainTable window;
    std::vector<std::string_view> titles = {"素浪人"};
    for (const progression::Rung& rung : progression::ladder) {
        titles.push_back(rung.title);
    }
    for (const std::string_view title : titles) {
        SCOPED_TRACE(std::string(title));
        window.setControlText("lblSyougou", std::string(title));
        expectOneCharacterPerLine(window.control("lblSyougou"), title);
    }
}

TEST(labels, every_label_one_character_wide_reads_its_table_text_one_character_a_line) {
    MainTable window;
    for (const forms::Control& label : forms::form1Controls) {
        if (label.oneCharacterWide) {
            SCOPED_TRACE(std::string(label.name));
            expectOneCharacterPerLine(window.control(label.name), label.text);
        }
    }
}

int showTitleOf(int streak) {
    MainTable window;
    if (const progression::Rung* rung = progression::rungFor(static_cast<std::int16_t>(streak))) {
        window.setControlText("lblSyougou", std::string(rung->title));
    }
    return win32::runMessageLoop();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--show") {
        return showTitleOf(std::atoi(argv[2]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
