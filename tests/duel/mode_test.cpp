/*
 * Changes the mode through its confirmation box and checks what the choice alters: the enemy's
 * speed, the number of false starts that end a run, the mode text and the state of a run or round
 * in progress. Confirming clears the streak, misses and title, while cancelling keeps them. Speeds
 * and limits are measured by playing, through two helpers that press before the signal, and these
 * presses leave misses behind that a later step has to allow for.
 */
#include "duel/display.h"
#include "duel/mode.h"
#include "duel/press.h"
#include "duel/round.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::Slot;
using progression::Mode;
using testing_support::GameFixture;

namespace {

// The enemy's speed that a press at this streak is judged with.
std::int16_t speedAt(GameFixture& f, std::int16_t streak) {
    // The press comes at tick 0, so it is a false start: it fixes the speed in the record without
    // winning, but it also adds a miss and leaves the streak at the given value.
    f.game.rec.men = streak;
    f.startAndTick(0);
    duel::press(f.game);
    return f.game.rec.muzukasisa;
}

// How many false starts in a row end the run.
int falseStartLimit(GameFixture& f) {
    // The box that ends a run is the last one its press shows, so looking at back() is enough. If
    // nine presses do not end the run the result is 0, which matches no expected limit.
    for (int presses = 1; presses < 10; ++presses) {
        f.startAndTick(0);
        duel::press(f.game);
        if (f.ui.boxes.back().title == "げえむおうばあ") {
            return presses;
        }
    }
    return 0;
}

TEST(modes, each_mode_sets_speeds_limit_and_text_through_the_menu_command) {
    struct ModeCase {
        Mode mode;
        std::string text;
        std::int16_t speeds[3]; // at streaks 2, 3, 4
        int limit;
        std::int16_t modo;
    };
    const ModeCase cases[] = {{Mode::easy, "mode: easy", {8, 7, 6}, 5, 1},
                              {Mode::normal, "mode: normal", {7, 6, 5}, 4, 2},
                              {Mode::hard, "mode: hard", {6, 5, 4}, 3, 3}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.text);
        GameFixture f;
        duel::changeMode(f.game, c.mode);
        EXPECT_EQ(f.ui.boxes.back().text,
                  "モードを変更すると現在のスコアがゼロになります。よろしいですか？");
        EXPECT_EQ(f.ui.boxes.back().title, "モード変更の確認");
        EXPECT_EQ(f.ui.boxes.back().buttons, duel::BoxButtons::okCancel);
        EXPECT_EQ(f.ui.text(Slot::lblMode), c.text);
        EXPECT_EQ(f.game.rec.modo, c.modo);
        EXPECT_EQ(speedAt(f, 2), c.speeds[0]);
        EXPECT_EQ(speedAt(f, 3), c.speeds[1]);
        EXPECT_EQ(speedAt(f, 4), c.speeds[2]);
        // The three speed checks above were false starts too. Without this reset their misses
        // would count towards the limit.
        f.game.rec.miss = 0;
        EXPECT_EQ(falseStartLimit(f), c.limit);
    }
}

TEST(modes, confirming_ends_the_run_even_for_the_active_mode) {
    GameFixture f;
    f.win();
    f.win();
    f.game.rec.miss = 2;
    duel::setTitle(f.game, "旗本");
    duel::changeMode(f.game, Mode::normal);
    EXPECT_EQ(f.ui.text(Slot::lblIma), "0");
    EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0");
    EXPECT_EQ(f.ui.text(Slot::lblSyougou), "素浪人");
    EXPECT_EQ(f.game.rec.men, 0);
    EXPECT_EQ(f.game.rec.miss, 0);
}

TEST(modes, cancel_leaves_everything_as_it_was) {
    GameFixture f;
    f.win();
    f.game.rec.miss = 1;
    duel::setTitle(f.game, "旗本");
    // After 23 ticks the big count is 2 and the small one 3, so a cancel that restarted the counts
    // would show.
    f.startAndTick(23);
    const auto texts = f.ui.texts;
    const auto rec = f.game.rec;
    f.ui.answers = {duel::answer::cancel};
    duel::changeMode(f.game, Mode::hard);
    EXPECT_EQ(f.ui.texts, texts);
    // The answer itself is stored in the record, so the fields are compared one by one with the
    // copy instead of the whole record.
    EXPECT_EQ(f.game.rec.ret, duel::answer::cancel);
    EXPECT_EQ(f.game.rec.kaundai, rec.kaundai);
    EXPECT_EQ(f.game.rec.kaunta, rec.kaunta);
    EXPECT_EQ(f.game.rec.men, rec.men);
    EXPECT_EQ(f.game.rec.miss, rec.miss);
    EXPECT_EQ(f.game.rec.modo, rec.modo);
    EXPECT_EQ(f.game.rec.muzukasisa4, rec.muzukasisa4);
    EXPECT_EQ(f.game.rec.otetuki, rec.otetuki);
}

TEST(modes, change_during_a_round_restarts_only_the_counts) {
    struct MidRoundCase {
        bool clash;
        std::string earlyPress; // the first box after an early press
    };
    for (const MidRoundCase& c :
         {MidRoundCase{false, "ふらいんぐ！"}, MidRoundCase{true, "敗れたり…"}}) {
        SCOPED_TRACE(c.clash ? "clash round" : "first round");
        GameFixture f;
        f.random.signalTimes = {5, 5};
        // With signal time 5 the signal first shows on tick 51, so 52 ticks have it on show. 58
        // ticks give a small count of 8, equal to the enemy's speed at streak 0, and the press
        // begins a clash.
        f.startAndTick(c.clash ? 58 : 52);
        if (c.clash) {
            duel::press(f.game);
            f.tickClash(52);
        }
        const std::string picture = f.ui.lastPicture();
        const std::string shout = f.ui.text(Slot::lblKakegoe);
        duel::changeMode(f.game, Mode::hard);
        EXPECT_EQ(f.game.rec.kaundai, 0);
        EXPECT_EQ(f.game.rec.kaunta, 0);
        EXPECT_EQ(f.timer1(), !c.clash);
        EXPECT_EQ(f.timer2(), c.clash);
        EXPECT_TRUE(f.ui.kiruEnabled);
        EXPECT_FALSE(f.ui.startEnabled);
        EXPECT_EQ(f.game.rec.seri, c.clash);
        EXPECT_EQ(f.ui.text(Slot::lblKakegoe), shout);
        EXPECT_EQ(f.ui.lastPicture(), picture); // the signal on show stays on show
        // From 0, 49 ticks bring the big count to 4, still below the signal time of 5, so the
        // press is early. Had the counts gone on from 52, they would stand at 101 and the press
        // would be too late.
        for (int i = 0; i < 49; ++i) {
            c.clash ? duel::tickTimer2(f.game) : duel::tickTimer1(f.game);
        }
        f.ui.boxes.clear();
        duel::press(f.game);
        EXPECT_EQ(f.ui.boxes.front().title, c.earlyPress);
    }
}

TEST(modes, no_mode_chosen_plays_as_normal) {
    GameFixture f;
    EXPECT_EQ(f.game.rec.modo, 0);
    EXPECT_EQ(speedAt(f, 4), 5);
    // The speed check left the streak at 4. The twenty wins have to start from 0 to end at 20.
    f.game.rec.men = 0;
    for (int i = 0; i < 20; ++i) {
        f.win();
    }
    EXPECT_EQ(f.game.rec.men, 20); // no Easy stop
}

} // namespace
