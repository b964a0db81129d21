#include "forms/info_forms.h"
#include "forms/label_lines.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const forms::Control& control(const forms::Form& form, std::string_view name) {
    for (const forms::Control& c : form.controls) {
        if (c.name == name) {
            return c;
        }
    }
    throw std::invalid_argument(std::string(name));
}

// The sizes the windows were measured with, and the same fonts on screens of 120 and 144 DPI:
// a half pixel rounds up, a smaller part down.
TEST(layout, a_fonts_pixels_are_its_points_at_the_dpi_rounded_to_the_nearest) {
    const struct {
        forms::Font font;
        int dpi;
        int pixels;
    } rows[] = {
        {forms::defaultFont, 96, 12},  {forms::points12, 96, 16},  {forms::points14, 96, 19},
        {forms::defaultFont, 120, 15}, {forms::points12, 120, 20}, {forms::points14, 120, 24},
        {forms::defaultFont, 144, 18}, {forms::points12, 144, 24}, {forms::points14, 144, 29},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.font.points) + " pt at " + std::to_string(row.dpi));
        EXPECT_EQ(forms::fontPixels(row.font, row.dpi), row.pixels);
    }
    EXPECT_EQ(forms::fontPixels(forms::points14), 19) << "the layout's own DPI is 96";
}

// The title "素浪人" fills lblSyougou's 137 pixels only as three lines one em apart; with any
// leading the last would be cut off in a longer title.
TEST(layout, a_labels_lines_are_one_em_apart) {
    for (const forms::Font font : {forms::defaultFont, forms::points12, forms::points14}) {
        for (const int dpi : {96, 144}) {
            EXPECT_EQ(forms::lineBoxPixels(font, dpi), forms::fontPixels(font, dpi));
        }
    }
    const forms::Control& title = control(forms::form1, "lblSyougou");
    EXPECT_LE(8 * forms::lineBoxPixels(title.font), forms::pixels(title.place.height))
        << "the longest title, eight characters, fits its label";
}

TEST(layout, a_labels_lines_are_joined_by_the_toolkits_line_break_and_none_after_the_last) {
    const forms::Control& title = control(forms::form1, "lblSyougou");
    EXPECT_EQ(forms::joinedLabelLines(title, "素浪人", "\r\n"), "素\r\n浪\r\n人");
    EXPECT_EQ(forms::joinedLabelLines(title, "か\u3099き", "\n"), "か\u3099\nき");
    EXPECT_EQ(forms::joinedLabelLines(title, "人", "\u2028"), "人");
    EXPECT_EQ(forms::joinedLabelLines(title, "", "\n"), "");
    const forms::Control& story = control(forms::form2, "Label1");
    EXPECT_EQ(forms::joinedLabelLines(story, story.text, "\n"), story.text);
}

} // namespace
