#include "duel/session.h"
#include "stats/store.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using duel::Instant;
using testing_support::FakeFrontEnd;
using testing_support::FixedRandom;

namespace {

using namespace std::chrono_literals;

constexpr Instant t0 = 5ms;

Instant atTick(double ticks) {
    return t0 + std::chrono::duration_cast<Instant>(ticks * duel::tickPeriod);
}

// The process ending from under the box, as Qt's exit at the display's loss does: the step
// never returns to it.
struct ProcessEnded {};

// A session loaded from a Data.ini with a best streak of 9, 2 plays and 4 false starts, on the
// fake window, which goes away (and the process with it) inside the box numbered goneInBox.
struct GoneGame {
    testing_support::TempFolder folder;
    FakeFrontEnd ui;
    FixedRandom random;
    duel::Session session{ui, random};
    std::size_t goneInBox = 0;

    GoneGame() {
        folder.write("Data.ini", "[Data]\r\nsaikouti=9\r\nasondakazu=2\r\njyuukazu=0\r\n"
                                 "nijyuukazu=0\r\nsanjyuukazu=0\r\nyonjyuukazu=0\r\n"
                                 "gojyuukazu=0\r\nrokujyuukazu=0\r\nnanajyuukazu=0\r\n"
                                 "hatijyuukazu=0\r\nkujyuukazu=0\r\nhyakukazu=0\r\n"
                                 "sikirikazu=4\r\n");
        ui.texts[duel::Slot::lblSyougou] = "素浪人";
        ui.whileBoxOpen = [this] {
            if (ui.boxes.size() == goneInBox) {
                session.windowGone();
                throw ProcessEnded{};
            }
        };
    }
    template <class Call> void goneDuring(Call call) { EXPECT_THROW(call(), ProcessEnded); }
    stats::Counters stored() const {
        return stats::readStoredCounters(folder.folder()).value_or(stats::Counters{});
    }
};

// The step on show runs again without the window, from its start: the outcome counts once, and
// no box is shown meanwhile.
TEST(window_gone, inside_an_outcome_box_counts_the_outcome_once) {
    const struct {
        const char* what;
        std::int16_t men;
        double pressAt;
        int saikouti;
        int jyuukazu;
        int sikirikazu;
    } rows[] = {
        {"ふらいんぐ！ that ends the run", 0, 5, 9, 0, 5},
        {"勝利！ to a streak of 10 with its milestone", 9, 30, 10, 1, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        GoneGame f;
        f.session.load(f.folder.folder());
        f.session.game().rec.men = row.men;
        f.session.game().rec.miss = 3;
        f.goneInBox = 1;
        f.random.signalTimes = {3};
        f.session.startClicked(t0);
        f.goneDuring([&] { f.session.strikePressed(atTick(row.pressAt)); });
        EXPECT_EQ(f.ui.boxes.size(), 1u);
        const stats::Counters stored = f.stored();
        EXPECT_EQ(stored.saikouti, row.saikouti);
        EXPECT_EQ(stored.kazu[0], row.jyuukazu);
        EXPECT_EQ(stored.sikirikazu, row.sikirikazu);
        EXPECT_EQ(stored.asondakazu, 3);
    }
}

// The player confirmed the erase before the window went, at the box that follows: the run
// again keeps that answer.
TEST(window_gone, keeps_the_answers_given_before_in_the_step) {
    GoneGame f;
    f.session.load(f.folder.folder());
    f.ui.answers = {duel::answer::yes};
    f.goneInBox = 2;
    f.goneDuring([&] { f.session.command(forms::Command::erase); });
    EXPECT_EQ(f.stored().saikouti, 0);
    EXPECT_EQ(f.stored().sikirikazu, 0);
    EXPECT_EQ(f.stored().asondakazu, 1);
}

TEST(window_gone, between_steps_saves_once) {
    GoneGame f;
    f.session.load(f.folder.folder());
    f.session.windowGone();
    f.session.windowGone();
    EXPECT_EQ(f.stored().asondakazu, 3);
}

// At the failed-save box, mended meanwhile, the close runs again and saves its one play.
TEST(window_gone, at_the_failed_save_box_tries_the_save_once_more) {
    GoneGame f;
    f.session.load(f.folder.folder());
    const std::string kept = f.folder.read("Data.ini");
    f.folder.remove("Data.ini");
    std::filesystem::create_directory(f.folder.fileSystemPath("Data.ini"));
    f.goneInBox = 1;
    f.ui.whileBoxOpen = [&] {
        std::filesystem::remove(f.folder.fileSystemPath("Data.ini"));
        f.folder.write("Data.ini", kept);
        f.session.windowGone();
        throw ProcessEnded{};
    };
    f.goneDuring([&] { f.session.closeRequested(); });
    EXPECT_EQ(f.stored().asondakazu, 3);
}

// Nothing was loaded: the report's end needs no save, and the file stays as it was.
TEST(window_gone, at_the_start_up_report_writes_nothing) {
    GoneGame f;
    f.folder.write("Data.ini", "[Data]\r\nsaikouti=x\r\n");
    f.goneInBox = 1;
    f.goneDuring([&] { f.session.load(f.folder.folder()); });
    EXPECT_EQ(f.folder.read("Data.ini"), "[Data]\r\nsaikouti=x\r\n");
}

} // namespace
