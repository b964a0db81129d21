#include "forms/info_forms.h"
#include "forms/label_lines.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;

const forms::Control& control(const forms::Form& form, std::string_view name) {
    for (const forms::Control& c : form.controls) {
        if (c.name == name) {
            return c;
        }
    }
    throw std::invalid_argument(std::string(name));
}

TEST(label_lines, a_label_one_character_wide_sets_each_character_on_a_line_of_its_own) {
    const forms::Control& title = control(forms::form1, "lblSyougou");
    const std::pair<const char*, Lines> rows[] = {
        {"酒屋のおっつぁん", {"酒", "屋", "の", "お", "っ", "つ", "ぁ", "ん"}},
        {"裸侍７：４５", {"裸", "侍", "７", "：", "４", "５"}},
        {"川向こうの兄さん", {"川", "向", "こ", "う", "の", "兄", "さ", "ん"}},
        {"素浪人", {"素", "浪", "人"}},
        {"7:45", {"7", ":", "4", "5"}},
        // A combining voicing mark, a kanji's variation selector, an accent: each stays on the
        // line of the character it is drawn on.
        {"か\u3099き", {"か\u3099", "き"}},
        {"葛\U000E0100城", {"葛\U000E0100", "城"}},
        {"e\u0301\u0300x", {"e\u0301\u0300", "x"}},
        {"𠮷野", {"𠮷", "野"}}, // a character outside the 16-bit range
        {"人", {"人"}},
        {"", {}},
    };
    for (const auto& [text, lines] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(forms::labelLines(title, text), lines);
    }
}

TEST(label_lines, a_wider_label_keeps_its_text_whole_for_the_front_end_to_break) {
    const forms::Control& shout = control(forms::form1, "lblKakegoe");
    EXPECT_EQ(forms::labelLines(shout, "いざ､勝負!"), Lines{"いざ､勝負!"});
    EXPECT_EQ(forms::labelLines(control(forms::form1, "lblIma"), "100"), Lines{"100"});
    EXPECT_EQ(forms::labelLines(shout, ""), Lines{});
}

// The flag says what the box's width says: narrower than two characters of the label's font
// (a point is 20 twips). A counter marked by mistake would show "100" as three lines.
TEST(label_lines, the_labels_one_character_wide_are_those_narrower_than_two_characters) {
    for (const forms::Form* form :
         {&forms::form1, &forms::form2, &forms::frmKakusi, &forms::frmAbout, &forms::frmData}) {
        for (const forms::Control& c : form->controls) {
            if (c.kind != forms::Kind::label || c.hidden) {
                continue;
            }
            SCOPED_TRACE(std::string(form->name) + "." + std::string(c.name));
            EXPECT_EQ(c.oneCharacterWide, c.place.width < 2 * c.font.points * 20);
        }
    }
}

} // namespace
