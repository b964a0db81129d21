/*
 * Checks what duel::startUp leaves behind when the idle picture loads, is missing, or cannot be
 * read. The first test looks at a GameFixture whose start has already finished. The other two
 * build a FreshWindow, mark hajime.BMP as broken in the fake front end and only then call load,
 * since the fault must be in place before startUp runs.
 */
#include "duel/press.h"
#include "duel/startup.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::PictureShow;
using duel::Slot;
using testing_support::FakeFrontEnd;
using testing_support::FixedRandom;
using testing_support::GameFixture;
using testing_support::ProgramEnded;

namespace {

// A window as it is built, before its load runs.
struct FreshWindow {
    stats::Counters ini;
    FakeFrontEnd ui;
    FixedRandom random;
    // Members are built in declaration order, so ini, ui and random must stay above game, which
    // takes them.
    duel::Game game{{}, ini, ui, random};
    bool loaded = false;

    // The mode and miss texts differ from the "mode: normal" and "miss: 0" of a finished start, so
    // a test can tell whether startUp rewrote them.
    FreshWindow() {
        ui.texts[Slot::lblMode] = "もおど:";
        ui.texts[Slot::lblMiss] = "失敗:";
        ui.texts[Slot::lblSyougou] = "素浪人";
        ui.texts[Slot::lblIma] = "0";
    }
    void load() {
        duel::startUp(game, "/game/", [this] { loaded = true; });
    }
    bool timer1() const { return game.clock(duel::Clock::Timer1).isOn(); }
    bool timer2() const { return game.clock(duel::Clock::Timer2).isOn(); }
};

TEST(startup, leaves_the_window_between_rounds_in_normal_mode) {
    GameFixture f;
    EXPECT_EQ(f.ui.text(Slot::lblIma), "0");
    EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0");
    EXPECT_EQ(f.ui.text(Slot::lblMode), "mode: normal");
    EXPECT_EQ(f.ui.text(Slot::lblSyougou), "素浪人");
    EXPECT_TRUE(f.ui.startEnabled);
    EXPECT_FALSE(f.ui.kiruEnabled);
    EXPECT_FALSE(f.timer1() || f.timer2());
    EXPECT_EQ(f.ui.pictures, std::vector<std::string>{"hajime.BMP"});
    const auto& rec = f.game.rec;
    EXPECT_EQ((std::vector<int>{rec.muzukasisa2, rec.muzukasisa3, rec.muzukasisa4, rec.otetuki,
                                rec.modo}),
              (std::vector<int>{7, 6, 5, 4, 0}));
    EXPECT_EQ(rec.pasu, "/game/");
    EXPECT_TRUE(f.countersLoaded);
}

TEST(startup, missing_idle_picture_reports_it_and_never_loads) {
    FreshWindow w;
    w.ui.brokenFiles["hajime.BMP"] = PictureShow::missing;
    EXPECT_THROW(w.load(), ProgramEnded);
    // ASSERT, because the next line indexes boxes[0].
    ASSERT_EQ(w.ui.boxes.size(), 1u);
    EXPECT_EQ(w.ui.boxes[0].title, "エラー");
    EXPECT_FALSE(w.loaded);
}

TEST(startup, unreadable_idle_picture_stops_quietly_with_the_first_values) {
    FreshWindow w;
    w.ui.brokenFiles["hajime.BMP"] = PictureShow::unreadable;
    w.load();
    EXPECT_FALSE(w.loaded);
    EXPECT_TRUE(w.ui.boxes.empty());
    EXPECT_EQ(w.ui.text(Slot::lblMode), "もおど:");
    EXPECT_EQ(w.ui.text(Slot::lblMiss), "失敗:");
    // A finished start leaves this false, so true shows the stop came before that step.
    EXPECT_TRUE(w.ui.kiruEnabled);
    EXPECT_FALSE(w.timer1() || w.timer2());
    // A finished start sets otetuki to 4 and muzukasisa4 to 5; zeros mean neither was reached.
    EXPECT_EQ(w.game.rec.otetuki, 0);
    EXPECT_EQ(w.game.rec.muzukasisa4, 0);
}

} // namespace
