#include "duel/session.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::Clock;
using duel::Instant;
using duel::Slot;
using testing_support::GameFixture;
using testing_support::ProgramEnded;

namespace {

using namespace std::chrono_literals;

constexpr Instant t0 = 5ms;

Instant atTick(double ticks) {
    return t0 + std::chrono::duration_cast<Instant>(ticks * duel::tickPeriod);
}

TEST(session, late_and_merged_wake_ups_lose_no_tick_and_are_never_early) {
    GameFixture f;
    f.random.signalTimes = {8};
    f.session.startClicked(t0);
    const std::pair<Instant, int> wakes[] = {
        {t0 + 54'999'999ns, 0},   {t0 + 55ms, 1},   {t0 + 56ms, 1},   {t0 + 600ms, 10},
        {t0 + 604'999'999ns, 10}, {t0 + 605ms, 11}, {t0 + 3000ms, 54}};
    for (const auto& [now, expected] : wakes) {
        const duel::Wake next = f.session.woken(now);
        EXPECT_EQ(f.game.clock(Clock::Timer1).ticksRun(), expected) << now.count();
        EXPECT_EQ(10 * f.game.rec.kaundai + f.game.rec.kaunta, expected);
        ASSERT_TRUE(next);
        EXPECT_EQ(*next, t0 + (expected + 1) * duel::tickPeriod);
    }
}

TEST(session, asks_for_no_wake_up_between_rounds) {
    GameFixture f;
    EXPECT_FALSE(f.session.nextWake());
    f.random.signalTimes = {3};
    EXPECT_EQ(f.session.startClicked(t0), t0 + duel::tickPeriod);
    EXPECT_FALSE(f.session.strikePressed(atTick(5.5))); // a false start ends the round
    EXPECT_FALSE(f.session.woken(atTick(100)));
    EXPECT_EQ(f.game.rec.kaunta, 0);
}

// The press is judged at the count of its instant even when no wake-up ran the ticks before it.
TEST(session, a_strike_runs_the_ticks_due_at_its_instant_before_it_is_judged) {
    const struct {
        double at;
        const char* title;
    } rows[] = {
        {29.9, "ふらいんぐ！"}, {30.0, "勝利！"},    {37.9, "勝利！"},
        {39.0, "敗れたり…"},    {40.0, "敗れたり…"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        GameFixture f;
        f.random.signalTimes = {3};
        f.session.startClicked(t0);
        f.session.strikePressed(atTick(row.at));
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.boxes[0].title, row.title);
    }
}

TEST(session, a_clash_round_counts_from_the_strike_that_began_it) {
    GameFixture f;
    f.random.signalTimes = {3, 4};
    f.session.startClicked(t0);
    const Instant strike = atTick(38.5); // the enemy's speed 8 at streak 0: a clash
    const duel::Wake next = f.session.strikePressed(strike);
    EXPECT_TRUE(f.ui.boxes.empty());
    EXPECT_FALSE(f.timer1());
    ASSERT_TRUE(f.timer2());
    EXPECT_EQ(f.game.clock(Clock::Timer2).origin(), strike);
    EXPECT_EQ(next, strike + duel::tickPeriod);
    f.session.woken(strike + 41 * duel::tickPeriod);
    EXPECT_EQ(f.ui.lastPicture(), "kimari.BMP");
    f.session.strikePressed(strike + 41 * duel::tickPeriod + 1ms);
    EXPECT_EQ(f.ui.boxTitles(), std::vector<std::string>{"勝利！"});
}

// Unlike games that pause on every dialog, a round goes on while a box from the menu is open.
TEST(session, wake_ups_during_a_box_opened_from_the_menu_keep_the_round_running) {
    GameFixture f;
    f.random.signalTimes = {3};
    f.session.startClicked(t0);
    f.ui.answers = {duel::answer::cancel};
    f.ui.whileBoxOpen = [&] { f.session.woken(atTick(12.5)); };
    const duel::Wake next = f.session.command(forms::Command::hard);
    EXPECT_EQ(f.game.clock(Clock::Timer1).ticksRun(), 12);
    EXPECT_EQ(next, atTick(13));
    EXPECT_EQ(f.ui.text(Slot::lblMode), "mode: normal");
}

TEST(session, menu_commands_open_their_windows_and_the_end_ends_at_once) {
    GameFixture f;
    f.ini.asondakazu = 12;
    for (const forms::Command command : {forms::Command::data, forms::Command::story,
                                         forms::Command::note, forms::Command::version}) {
        f.session.command(command);
    }
    EXPECT_EQ(f.ui.events.back(), "window:frmAbout");
    const std::vector<std::string> windows(f.ui.events.end() - 4, f.ui.events.end());
    EXPECT_EQ(windows, (std::vector<std::string>{"window:frmData", "window:Form2",
                                                 "window:frmKakusi", "window:frmAbout"}));
    ASSERT_EQ(f.ui.statisticsShown.size(), 1u);
    EXPECT_EQ(f.ui.statisticsShown[0].asondakazu, 12);
    try {
        f.session.command(forms::Command::end);
        FAIL() << "the end returned";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.exitCode, 0);
    }
}

TEST(session, closing_mid_round_stops_both_clocks) {
    GameFixture f;
    f.session.startClicked(t0);
    f.session.closeRequested();
    EXPECT_FALSE(f.timer1() || f.timer2());
    EXPECT_FALSE(f.session.nextWake());
}

TEST(session, the_wake_watch_sees_each_wake_up_of_a_running_clock) {
    GameFixture f;
    std::vector<duel::WakeSeen> seen;
    f.session.watchWakes([&](const duel::WakeSeen& wake) { seen.push_back(wake); });
    f.session.woken(atTick(3)); // between rounds: nothing to see
    f.session.startClicked(t0);
    f.session.woken(atTick(2.5));
    f.session.woken(atTick(7));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].clock, Clock::Timer1);
    EXPECT_EQ(seen[1].origin, t0);
    EXPECT_EQ(seen[1].now, atTick(7));
    EXPECT_EQ(seen[1].ticksBefore, 2);
    EXPECT_EQ(seen[1].ticksAfter, 7);
}

} // namespace
