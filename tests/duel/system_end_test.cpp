#include "duel/session.h"
#include "stats/store.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>

using duel::Instant;
using duel::Slot;
using testing_support::endedBy;
using testing_support::FakeFrontEnd;
using testing_support::FixedRandom;

namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

constexpr Instant t0 = 5ms;

Instant atTick(double ticks) {
    return t0 + std::chrono::duration_cast<Instant>(ticks * duel::tickPeriod);
}

// A session loaded from a Data.ini with a best streak of 9 and 4 false starts, on the fake
// window, whose boxes end the game from inside the box numbered endInBox (from 1).
struct EndingGame {
    testing_support::TempFolder folder;
    FakeFrontEnd ui;
    FixedRandom random;
    duel::Session session{ui, random};
    stats::Counters& ini = session.game().ini;
    int endInBox = 0;

    EndingGame() {
        folder.write("Data.ini", "[Data]\r\nsaikouti=9\r\nasondakazu=2\r\njyuukazu=0\r\n"
                                 "nijyuukazu=0\r\nsanjyuukazu=0\r\nyonjyuukazu=0\r\n"
                                 "gojyuukazu=0\r\nrokujyuukazu=0\r\nnanajyuukazu=0\r\n"
                                 "hatijyuukazu=0\r\nkujyuukazu=0\r\nhyakukazu=0\r\n"
                                 "sikirikazu=4\r\n");
        ui.texts[Slot::lblSyougou] = "素浪人";
        ui.whileBoxOpen = [this] {
            if (static_cast<int>(ui.boxes.size()) == endInBox) {
                session.systemEnds();
            }
        };
    }
    void load() { session.load(folder.folder()); }
    stats::SaveResult commitGives = stats::SaveResult::saved;
    // As the page does: the file holds what a close would save at every moment. Each commit is
    // recorded among the window's events, where the page would wait for it.
    void storeEveryPlay() {
        session.storeEveryPlay([this] {
            ui.events.push_back("commit");
            return commitGives;
        });
    }
    std::ptrdiff_t commits() const {
        return std::count(ui.events.begin(), ui.events.end(), "commit");
    }
    stats::Counters stored() const {
        return stats::readStoredCounters(folder.folder()).value_or(stats::Counters{});
    }
};

TEST(system_end, between_steps_saves_at_once_and_ends) {
    EndingGame f;
    f.load();
    EXPECT_EQ(endedBy([&] { f.session.systemEnds(); }), 0);
    EXPECT_EQ(f.stored().asondakazu, 3);
    EXPECT_EQ(f.ui.events, (Events{"picture:hajime.BMP", "end"}));
}

// The box the system end came in is answered as read, the step goes on to its end, the boxes
// it still asks are not shown, and only then does the close save.
TEST(system_end, while_the_false_start_box_is_open_counts_the_false_start) {
    EndingGame f;
    f.load();
    f.session.game().rec.miss = 3; // this false start ends the run with "げえむおうばあ"
    f.endInBox = 1;
    f.random.signalTimes = {3};
    f.session.startClicked(t0);
    EXPECT_EQ(endedBy([&] { f.session.strikePressed(atTick(5)); }), 0);
    EXPECT_EQ(f.ui.boxTitles(), (Events{"ふらいんぐ！"}));
    EXPECT_EQ(Events(f.ui.events.end() - 3, f.ui.events.end()),
              (Events{"box:ふらいんぐ！", "closed blocking windows", "end"}));
    EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0"); // the run ended unseen
    EXPECT_EQ(f.stored().sikirikazu, 5);
    EXPECT_EQ(f.stored().asondakazu, 3);
}

// A win to a streak of 10 shows "勝利！" and then the milestone's boxes; the player opened the
// erase from the menu meanwhile, and the end came inside that inner question. The question is
// never confirmed, and the close waits for the outermost step: the win and its milestone count.
TEST(system_end, inside_a_nested_question_finishes_the_outermost_step_first) {
    EndingGame f;
    f.load();
    f.session.game().rec.men = 9;
    f.ui.whileBoxOpen = [&] {
        if (f.ui.boxes.size() == 1) {
            f.ui.answers = {duel::answer::yes}; // the player's click, beaten by the end
            f.session.command(forms::Command::erase);
        } else if (f.ui.boxes.size() == 2) {
            f.session.systemEnds();
        }
    };
    f.random.signalTimes = {3};
    f.session.startClicked(t0);
    EXPECT_EQ(endedBy([&] { f.session.strikePressed(atTick(30)); }), 0);
    EXPECT_EQ(f.ui.boxTitles(), (Events{"勝利！", "確認"}));
    EXPECT_EQ(Events(f.ui.events.end() - 4, f.ui.events.end()),
              (Events{"box:勝利！", "box:確認", "closed blocking windows", "end"}));
    const stats::Counters stored = f.stored();
    EXPECT_EQ(stored.saikouti, 10);
    EXPECT_EQ(stored.kazu[0], 1);
    EXPECT_EQ(stored.sikirikazu, 4);
    EXPECT_EQ(stored.asondakazu, 3);
}

// With every play stored, the file while a box of the outcome is open is already what a system
// end in that box saves, so a page left then loses nothing; answering it adds nothing more, and
// the close and the system end save what they save without it. The desktop's file stays as
// loaded until its close.
TEST(system_end, stored_every_play_a_box_open_holds_what_an_end_in_it_saves) {
    const struct {
        const char* title;
        std::int16_t men;
        std::int16_t miss;
        double pressTick;
        std::int16_t saikouti; // stored by the end in the box, with 3 plays
        std::int16_t sikirikazu;
    } rows[] = {
        {"勝利！", 9, 0, 30, 10, 4},     // then the milestone's boxes
        {"ふらいんぐ！", 0, 3, 5, 9, 5}, // then "げえむおうばあ"
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        const auto play = [&](EndingGame& f) {
            f.load();
            f.session.game().rec.men = row.men;
            f.session.game().rec.miss = row.miss;
            f.random.signalTimes = {3};
            f.session.startClicked(t0);
            f.session.strikePressed(atTick(row.pressTick));
        };
        EndingGame ended;
        ended.storeEveryPlay();
        ended.endInBox = 1;
        EXPECT_EQ(endedBy([&] { play(ended); }), 0);
        const std::string endSaves = ended.folder.read("Data.ini");
        EXPECT_EQ(ended.stored().saikouti, row.saikouti);
        EXPECT_EQ(ended.stored().sikirikazu, row.sikirikazu);
        EXPECT_EQ(ended.stored().asondakazu, 3);
        EndingGame endedOnTheDesktop;
        endedOnTheDesktop.endInBox = 1;
        EXPECT_EQ(endedBy([&] { play(endedOnTheDesktop); }), 0);
        EXPECT_EQ(endedOnTheDesktop.folder.read("Data.ini"), endSaves);

        EndingGame left;
        left.storeEveryPlay();
        std::string inBox;
        left.ui.whileBoxOpen = [&] {
            if (left.ui.boxes.size() == 1) {
                left.session.woken(atTick(row.pressTick + 1)); // a wake-up armed before the box
                inBox = left.folder.read("Data.ini");
            }
        };
        play(left);
        ASSERT_FALSE(left.ui.boxTitles().empty());
        EXPECT_EQ(left.ui.boxTitles()[0], row.title);
        EXPECT_EQ(inBox, endSaves);
        EXPECT_EQ(left.folder.read("Data.ini"), endSaves);
        EndingGame desktop;
        const std::string loaded = desktop.folder.read("Data.ini");
        desktop.ui.whileBoxOpen = [&] { inBox = desktop.folder.read("Data.ini"); };
        play(desktop);
        EXPECT_EQ(inBox, loaded);
        EXPECT_EQ(left.ui.texts, desktop.ui.texts) << "the window never shows the rehearsal";
        EXPECT_EQ(left.ui.boxTitles(), desktop.ui.boxTitles());
        left.session.closeRequested();
        desktop.session.closeRequested();
        EXPECT_EQ(left.folder.read("Data.ini"), endSaves) << "the outcome counted once";
        EXPECT_EQ(desktop.folder.read("Data.ini"), endSaves);
    }
}

// The storage full: every write fails unseen, the rehearsal's too, so the win's boxes show as on
// the desktop, and only the close says that the save failed.
TEST(system_end, stored_every_play_a_failed_rehearsal_shows_nothing_of_it) {
    EndingGame page;
    page.commitGives = stats::SaveResult::noSpace;
    page.storeEveryPlay();
    EndingGame desktop;
    for (EndingGame* f : {&page, &desktop}) {
        f->load();
        f->session.game().rec.men = 9;
        f->random.signalTimes = {3};
        f->session.startClicked(t0);
        f->session.strikePressed(atTick(30));
    }
    EXPECT_GT(page.commits(), 0);
    EXPECT_EQ(page.ui.boxTitles(), desktop.ui.boxTitles());
    EXPECT_EQ(page.ui.texts, desktop.ui.texts);
    page.session.closeRequested();
    ASSERT_EQ(page.ui.boxes.size(), desktop.ui.boxes.size() + 1);
    EXPECT_EQ(page.ui.boxes.back().text, duel::failedSaveText(stats::SaveResult::noSpace));
    EXPECT_TRUE(stats::readStoredCounters(page.folder.folder())) << "the file stays whole";
}

// A tick's report comes over the box the menu opened. The file holds what an end in the report
// keeps from the menu's step on: on the page, a write's wait before the report shows would leave
// the box under it answerable, with no loop to take its answer. So also when the write before the
// menu's box failed: the storage full, the report is all the player sees.
TEST(system_end, stored_every_play_a_box_over_an_open_one_waits_for_no_write) {
    const struct {
        const char* storage;
        stats::SaveResult commitGives;
    } rows[] = {{"kept", stats::SaveResult::saved}, {"full", stats::SaveResult::noSpace}};
    for (const auto& [storage, commitGives] : rows) {
        SCOPED_TRACE(storage);
        EndingGame f;
        const std::string found = f.folder.read("Data.ini");
        f.commitGives = commitGives;
        f.storeEveryPlay();
        f.load();
        f.ui.brokenFiles["syoubu.BMP"] = duel::PictureShow::missing;
        f.random.signalTimes = {3};
        f.session.startClicked(t0);
        const Instant signal = f.session.signalDue().value();
        f.ui.whileBoxOpen = [&] {
            if (f.ui.boxes.size() == 1) {
                f.session.woken(signal);
            }
        };
        EXPECT_EQ(endedBy([&] { f.session.command(forms::Command::hard); }), 1);
        EXPECT_EQ(f.ui.boxTitles(), (Events{"モード変更の確認", "エラー"}));
        const auto first =
            std::find(f.ui.events.begin(), f.ui.events.end(), "box:モード変更の確認");
        const auto second = std::find(first, f.ui.events.end(), "box:エラー");
        EXPECT_EQ(std::count(first, second, "commit"), 0) << "written before the report showed";
        if (commitGives == stats::SaveResult::saved) {
            EXPECT_EQ(f.folder.read("Data.ini"), found);
        }
    }
}

// The win's picture is missing: its report ends the program without a save, so while the report
// is open the file is the one the load found, as a system end then leaves it.
TEST(system_end, stored_every_play_a_fatal_report_open_holds_the_file_the_load_found) {
    EndingGame f;
    const std::string found = f.folder.read("Data.ini");
    f.storeEveryPlay();
    f.load();
    f.ui.brokenFiles["kati.BMP"] = duel::PictureShow::missing;
    std::string inBox;
    std::ptrdiff_t commitsInBox = 0;
    f.ui.whileBoxOpen = [&] {
        inBox = f.folder.read("Data.ini");
        commitsInBox = f.commits();
    };
    f.random.signalTimes = {3};
    f.session.startClicked(t0);
    EXPECT_EQ(endedBy([&] { f.session.strikePressed(atTick(30)); }), 1);
    EXPECT_EQ(f.ui.boxTitles(), (Events{"エラー"}));
    EXPECT_EQ(inBox, found);
    EXPECT_EQ(f.commits(), commitsInBox) << "the end puts back nothing more";
}

TEST(system_end, a_question_open_at_the_end_is_never_confirmed) {
    const struct {
        forms::Command command;
        std::int16_t clicked; // what the closed box returned
    } rows[] = {
        {forms::Command::erase, duel::answer::yes},
        {forms::Command::hard, duel::answer::ok},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        EndingGame f;
        f.load();
        f.endInBox = 1;
        f.ui.answers = {row.clicked};
        EXPECT_EQ(endedBy([&] { f.session.command(row.command); }), 0);
        EXPECT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.text(Slot::lblMode), "mode: normal");
        EXPECT_EQ(f.stored().saikouti, 9);
        EXPECT_EQ(f.stored().asondakazu, 3);
    }
}

// Nothing was loaded, so nothing is saved: the report's end comes at once.
TEST(system_end, during_the_start_up_report_ends_at_once_with_the_reports_exit_code) {
    EndingGame f;
    f.folder.write("Data.ini", "[Data]\r\nsaikouti=x\r\n");
    f.endInBox = 1;
    EXPECT_EQ(endedBy([&] { f.load(); }), 1);
    EXPECT_EQ(f.ui.events,
              (Events{"picture:hajime.BMP", "box:エラー", "closed blocking windows", "end"}));
    EXPECT_EQ(f.folder.read("Data.ini"), "[Data]\r\nsaikouti=x\r\n");
}

TEST(system_end, after_the_close_box_saved_ends_without_a_second_save) {
    EndingGame f;
    f.load();
    f.session.closeRequested();
    EXPECT_EQ(endedBy([&] { f.session.systemEnds(); }), 0);
    EXPECT_EQ(f.stored().asondakazu, 3);
}

} // namespace
