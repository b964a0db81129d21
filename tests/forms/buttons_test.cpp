#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// "勝負！" starts the round on its click; "見切ったぁ！" strikes the moment it goes down, since a
// click's release comes some 100 ms later and would be added to every reaction. They are the
// main window's only game buttons; the other windows' buttons act on the click.
TEST(buttons, the_start_acts_on_its_click_and_the_strike_the_moment_it_goes_down) {
    const forms::Control& start = forms::gameButtonControl(forms::GameButton::cmdStart);
    EXPECT_EQ(start.name, "cmdStart");
    EXPECT_EQ(start.text, "勝負！");
    EXPECT_EQ(start.acts, forms::Acts::onClick);
    const forms::Control& strike = forms::gameButtonControl(forms::GameButton::cmdKiru);
    EXPECT_EQ(strike.name, "cmdKiru");
    EXPECT_EQ(strike.text, "見切ったぁ！");
    EXPECT_EQ(strike.acts, forms::Acts::onPressDown);
    for (const forms::Form* form :
         {&forms::form1, &forms::form2, &forms::frmKakusi, &forms::frmAbout, &forms::frmData}) {
        for (const forms::Control& c : form->controls) {
            SCOPED_TRACE(std::string(form->name) + "." + std::string(c.name));
            const bool game = form == &forms::form1 && c.kind == forms::Kind::button;
            EXPECT_EQ(c.gameButton != forms::GameButton::none, game);
            if (!game) {
                EXPECT_EQ(c.acts, forms::Acts::onClick);
            }
        }
    }
}

} // namespace
