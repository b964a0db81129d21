#include "duel/display.h"
#include "duel/round.h"
#include "duel/session.h"
#include "duel/session_window.h"
#include "tests/support/fake_front_end.h"

#include <functional>
#include <gtest/gtest.h>

using duel::Clock;
using duel::Instant;
using duel::Slot;
using testing_support::FakeFrontEnd;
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

// The game buttons as the front ends hand them in, at the instant each acted: "勝負！" starts the
// round, "見切ったぁ！" strikes, here before the signal.
TEST(session, a_game_button_acting_starts_the_round_or_strikes) {
    GameFixture f;
    f.random.signalTimes = {3};
    EXPECT_EQ(f.session.buttonActed(duel::Button::cmdStart, t0), t0 + duel::tickPeriod);
    EXPECT_TRUE(f.game.clock(Clock::Timer1).isOn());
    EXPECT_FALSE(f.session.buttonActed(duel::Button::cmdKiru, atTick(2.5)));
    EXPECT_FALSE(f.game.clock(Clock::Timer1).isOn());
    EXPECT_EQ(f.game.shown[Slot::lblMiss], "miss: 1") << "the strike came before the signal";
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

// A press counts when it went down: by the toolkit's stamp on the steady clock where it gives
// one, so the wait for its handler is left out, else by the reading as it reached the button. A
// stamp later than that reading is no stamp of the steady clock.
TEST(session, a_press_counts_at_its_stamp_when_the_toolkit_stamps_it_on_the_steady_clock) {
    const struct {
        const char* what;
        duel::Press click;
        duel::Press strike;
        const char* title;
    } rows[] = {
        {"no stamp", t0, atTick(37.9), "勝利！"},
        {"stamped before its handler ran", {t0 + 20ms, t0}, {atTick(39.5), atTick(37.5)}, "勝利！"},
        {"stamped after its handler ran", {t0, t0 + 20ms}, {atTick(37.5), atTick(39.5)}, "勝利！"},
        {"stamped late", {t0, t0}, {atTick(40.0), atTick(39.0)}, "敗れたり…"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        GameFixture f;
        f.random.signalTimes = {3};
        f.session.startClicked(row.click);
        EXPECT_EQ(f.game.clock(Clock::Timer1).origin(), t0);
        f.session.strikePressed(row.strike);
        EXPECT_EQ(f.ui.boxTitles(), std::vector<std::string>{row.title});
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

// The instant a test moves its clock to: the signal picture first shows on the tick due then,
// and not one tick before.
TEST(session, the_signal_falls_due_on_the_first_tick_of_its_big_count) {
    const struct {
        std::int16_t signalTime;
        double wokenAt; // a wake-up before the question; < 0 for none
        double due;     // in ticks from the start
    } rows[] = {{3, -1, 31}, {8, -1, 81}, {3, 12.5, 31}, {5, 30.0, 51}, {3, 30.0, 31}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.signalTime << " woken at " << row.wokenAt);
        GameFixture f;
        f.random.signalTimes = {row.signalTime};
        f.session.startClicked(t0);
        if (row.wokenAt >= 0) {
            f.session.woken(atTick(row.wokenAt));
        }
        EXPECT_EQ(f.session.signalDue(), atTick(row.due));
        f.session.woken(atTick(row.due) - 1ns);
        EXPECT_EQ(f.ui.lastPicture(), "hajime.BMP");
        f.session.woken(atTick(row.due));
        EXPECT_EQ(f.ui.lastPicture(), "syoubu.BMP");
    }
}

TEST(session, no_signal_is_due_between_rounds_past_the_signal_or_before_a_clash_starts) {
    GameFixture f;
    EXPECT_FALSE(f.session.signalDue());
    f.random.signalTimes = {3, 4};
    f.session.startClicked(t0);
    f.session.woken(atTick(40));
    EXPECT_FALSE(f.session.signalDue()) << "the big count has passed the signal time";
    GameFixture clash;
    clash.random.signalTimes = {3, 4};
    clash.session.startClicked(t0);
    const Instant strike = atTick(38.5);
    clash.session.strikePressed(strike);
    EXPECT_EQ(clash.session.signalDue(), strike + 41 * duel::tickPeriod);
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

// Wake-ups go on while a box is open, but none runs a tick behind the missing-picture report:
// each would report again over it, a box more at every tick until the stack ran out.
TEST(session, no_tick_runs_behind_the_missing_picture_report) {
    GameFixture f;
    f.random.signalTimes = {3};
    f.ui.brokenFiles["syoubu.BMP"] = duel::PictureShow::missing;
    f.session.startClicked(t0);
    int wakeUps = 0;
    f.ui.whileBoxOpen = [&] {
        while (++wakeUps <= 3) {
            EXPECT_FALSE(f.session.woken(atTick(31 + wakeUps)));
        }
    };
    EXPECT_EQ(testing_support::endedBy([&] { f.session.woken(atTick(31)); }), 1);
    EXPECT_EQ(f.ui.boxes.size(), 1u);
}

// Wine's system box answers Escape and its close command with Cancel whatever its buttons: that
// counts as the kind's Escape answer, and a Yes/No question is asked until Yes or No comes back.
TEST(session, a_box_left_by_none_of_its_buttons_gives_the_escape_answer_or_asks_again) {
    const struct {
        const char* what;
        duel::BoxButtons buttons;
        std::deque<std::int16_t> frontEndAnswers;
        std::int16_t answer;
        std::size_t boxes;
    } cases[] = {
        {"a report", duel::BoxButtons::ok, {duel::answer::cancel}, duel::answer::ok, 1},
        {"OK or Cancel", duel::BoxButtons::okCancel, {0}, duel::answer::cancel, 1},
        {"Yes or No",
         duel::BoxButtons::yesNo,
         {duel::answer::cancel, 0, duel::answer::no},
         duel::answer::no,
         3},
        {"Yes or No answered Yes",
         duel::BoxButtons::yesNo,
         {duel::answer::yes},
         duel::answer::yes,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFrontEnd shown;
        shown.answers = c.frontEndAnswers;
        duel::SessionWindow window(shown, [] {});
        EXPECT_EQ(window.messageBox("本文", "題", c.buttons), c.answer);
        EXPECT_EQ(shown.boxes.size(), c.boxes);
    }
}

// The end asked for while a question is open is not waited for: the question is not asked
// again, and it is not confirmed.
TEST(session, a_question_open_when_the_system_ends_is_not_asked_again) {
    FakeFrontEnd shown;
    duel::SessionWindow window(shown, [] {});
    shown.answers = {duel::answer::cancel};
    shown.whileBoxOpen = [&] { window.systemEnds(); };
    EXPECT_EQ(window.messageBox("本文", "題", duel::BoxButtons::yesNo), duel::answer::no);
    EXPECT_EQ(shown.boxes.size(), 1u);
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
    const std::vector<forms::ControlText>& shown = f.ui.statisticsShown[0];
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].control, "lblAsondakazu");
    EXPECT_EQ(shown[0].text, "12");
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

// The front ends keep no filter of their own: an early wake-up is answered with the same
// instant again, and one that arrives after its round has ended changes nothing.
TEST(session, an_early_wake_up_re_arms_and_a_stale_one_does_nothing) {
    GameFixture f;
    f.random.signalTimes = {8};
    f.session.startClicked(t0);
    EXPECT_EQ(f.session.woken(t0 + 1ms), t0 + duel::tickPeriod);
    EXPECT_EQ(f.game.clock(Clock::Timer1).ticksRun(), 0);
    f.session.strikePressed(atTick(2)); // a false start ends the round
    const duel::DuelRecord before = f.game.rec;
    const std::size_t boxes = f.ui.boxes.size();
    EXPECT_FALSE(f.session.woken(atTick(3)));
    EXPECT_EQ(f.game.rec.kaunta, before.kaunta);
    EXPECT_EQ(f.game.rec.miss, before.miss);
    EXPECT_EQ(f.ui.boxes.size(), boxes);
}

// The keyboard is on the one button that can act after every step; the core decides it.
TEST(session, the_keyboard_follows_the_button_that_can_act) {
    GameFixture f;
    f.random.signalTimes = {3};
    const struct {
        const char* step;
        std::function<void()> run;
        duel::Button expected;
    } steps[] = {
        {"start", [&] { f.session.startClicked(t0); }, duel::Button::cmdKiru},
        {"wake-up", [&] { f.session.woken(atTick(1)); }, duel::Button::cmdKiru},
        {"strike", [&] { f.session.strikePressed(atTick(31)); }, duel::Button::cmdStart},
        {"menu", [&] { f.session.command(forms::Command::note); }, duel::Button::cmdStart},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        f.ui.focused.clear();
        step.run();
        ASSERT_FALSE(f.ui.focused.empty());
        EXPECT_EQ(f.ui.focused.back(), step.expected);
    }
}

// The window only shows the texts: what the save stores and which lines a round takes come
// from the core's own copy, whatever the window would answer.
TEST(session, the_core_reads_its_own_texts_never_the_window) {
    GameFixture f;
    duel::setTitle(f.game, "旗本");
    f.ui.texts.clear();
    EXPECT_EQ(f.game.shown[Slot::lblSyougou], "旗本");
    duel::serihu(f.game);
    EXPECT_EQ(f.game.rec.katiserifu, "ふん…つまらぬ");
    EXPECT_EQ(f.game.shown[Slot::lblMode], "mode: normal");
    EXPECT_EQ(f.game.shown[duel::kazuSlot(3)], "kazu"); // as the window's table has it at load
}

} // namespace
