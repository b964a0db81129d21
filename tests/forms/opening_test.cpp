#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The story holds the game until it is read; the statistics, the note and the version
// information stay beside the main window (and outlive it), and choosing one again brings the
// open one forward.
TEST(opening, the_story_blocks_the_other_windows_and_the_rest_open_beside_the_main_window) {
    const struct {
        const forms::Form& form;
        forms::Opens opens;
    } rows[] = {
        {forms::form1, forms::Opens::main},
        {forms::informationForm(forms::Information::story), forms::Opens::blocking},
        {forms::informationForm(forms::Information::note), forms::Opens::beside},
        {forms::informationForm(forms::Information::version), forms::Opens::beside},
        {forms::frmData, forms::Opens::beside},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.form.name));
        EXPECT_EQ(row.form.opens, row.opens);
    }
    EXPECT_EQ(forms::informationForm(forms::Information::story).caption, "ストーリー");
}

} // namespace
