/*
 * Plays rounds to each kind of ending and checks the record, the saved values, the texts, the
 * pictures and the boxes that follow. A test scripts the signal time, runs a number of ticks and
 * presses; ten ticks make one big count. With signal time 5 at streak 0, a press at 51 ticks wins,
 * at 58 begins a clash, at 59 loses and at 61 is too slow. Other tests break a picture file to see
 * where the sequence stops, or start a count at its upper limit.
 */
#include "duel/display.h"
#include "duel/press.h"
#include "duel/round.h"
#include "tests/support/fake_front_end.h"

#include <functional>
#include <gtest/gtest.h>

using duel::PictureShow;
using duel::Slot;
using testing_support::GameFixture;
using testing_support::ProgramEnded;

namespace {

TEST(outcomes, win_raises_streak_and_best_but_keeps_misses) {
    GameFixture f;
    f.game.rec.miss = 2;
    f.win();
    EXPECT_EQ(f.ui.text(Slot::lblIma), "1");
    EXPECT_EQ(f.ui.text(Slot::lblMax), "1");
    EXPECT_EQ(f.ini.konkaisaikou, 1);
    f.win();
    EXPECT_EQ(f.ui.text(Slot::lblIma), "2");
    EXPECT_EQ(f.ini.saikouti, 2);
    EXPECT_EQ(f.ui.text(Slot::lblMax), "2");
    EXPECT_EQ(f.game.rec.miss, 2);
    EXPECT_EQ(f.ui.lastPicture(), "kati.BMP");
    EXPECT_EQ(f.ui.text(Slot::lblKakegoe), "");
}

TEST(outcomes, best_ever_changes_only_when_the_streak_passes_it) {
    GameFixture f;
    f.ini.saikouti = 3;
    f.ui.texts[Slot::lblMax] = "3";
    f.win();
    f.win();
    EXPECT_EQ(f.ui.text(Slot::lblMax), "3");
    // The streak is 2 here. The next win makes it 3, and the best takes the whole streak, not a
    // fresh count of 1.
    f.ini.saikouti = 0; // erased in the middle of a streak
    f.win();
    EXPECT_EQ(f.ini.saikouti, 3);
    EXPECT_EQ(f.ui.text(Slot::lblMax), "3");
}

TEST(outcomes, loss_and_too_slow_end_the_run_and_the_title) {
    // With signal time 5, 59 ticks leave the big count at 5, so the press is in time but slower
    // than the enemy. At 61 the big count is 6, past the signal, and the other line is shown.
    for (const int ticks : {59, 61}) {
        SCOPED_TRACE(ticks);
        GameFixture f;
        f.win();
        f.game.rec.miss = 1;
        duel::setTitle(f.game, "旗本");
        f.random.signalTimes = {5};
        f.startAndTick(ticks);
        duel::press(f.game);
        EXPECT_EQ(f.ui.lastPicture(), "make.BMP");
        EXPECT_EQ(f.ui.text(Slot::lblIma), "0");
        EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0");
        EXPECT_EQ(f.ui.text(Slot::lblSyougou), "素浪人");
        EXPECT_EQ(f.ui.boxes.back().text, ticks == 59 ? "くっ…無念…" : "敵「おそいわぁっ！」");
    }
}

TEST(outcomes, fourth_false_start_in_normal_ends_the_run) {
    GameFixture f;
    f.win();
    f.win();
    duel::setTitle(f.game, "旗本");
    // Clearing here leaves one idle picture for each of the four rounds below, which is what the
    // last check counts.
    f.ui.pictures.clear();
    for (int miss = 1; miss <= 3; ++miss) {
        f.startAndTick(3);
        duel::press(f.game);
        EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: " + std::to_string(miss));
        EXPECT_EQ(f.ui.text(Slot::lblIma), "2");
    }
    // The first three false starts showed boxes of their own. Without them, the two boxes below
    // belong to the fourth press.
    f.ui.boxes.clear();
    f.startAndTick(3);
    duel::press(f.game);
    ASSERT_EQ(f.ui.boxes.size(), 2u);
    EXPECT_EQ(f.ui.boxes[0].text, "仕切りなおし！");
    EXPECT_EQ(f.ui.boxes[1].text, "敵「出直して来るんだな…」");
    EXPECT_EQ(f.ui.boxes[1].title, "げえむおうばあ");
    EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0");
    EXPECT_EQ(f.ui.text(Slot::lblIma), "0");
    // This total of false starts outlives the run: it reads 4 although the misses are back at 0.
    EXPECT_EQ(f.ui.text(Slot::lblSikirikazu), "4");
    // The title and the picture stay; a false start shows no picture of its own.
    EXPECT_EQ(f.ui.text(Slot::lblSyougou), "旗本");
    EXPECT_EQ(f.ui.pictures, std::vector<std::string>(4, "hajime.BMP"));
}

TEST(outcomes, clash_set_up_keeps_the_shout_and_runs_only_the_clash_clock) {
    GameFixture f;
    // The first draw serves the opening round and the second the clash, so the clash signal first
    // shows on tick 71 of its own clock.
    f.random.signalTimes = {5, 7};
    f.startAndTick(58);
    duel::press(f.game);
    EXPECT_TRUE(f.game.rec.seri);
    EXPECT_TRUE(f.ui.boxes.empty());
    EXPECT_EQ(f.ui.lastPicture(), "tobu.BMP");
    EXPECT_EQ(f.ui.text(Slot::lblKakegoe), "たあぁぁぁ！");
    EXPECT_EQ(f.game.rec.randamu2, 7);
    EXPECT_EQ(f.game.rec.kaundai, 0);
    EXPECT_EQ(f.game.rec.kaunta, 0);
    EXPECT_TRUE(f.ui.kiruEnabled);
    EXPECT_FALSE(f.ui.startEnabled);
    EXPECT_FALSE(f.timer1());
    EXPECT_TRUE(f.timer2());
    f.tickClash(71);
    EXPECT_EQ(f.ui.lastPicture(), "kimari.BMP");
}

// The set-up marks the clash first and then fails on its picture, before the second signal time is
// drawn, so randamu2 stays 0. No clock runs and both buttons stay enabled, which is why a further
// press is still possible.
TEST(outcomes, unreadable_clash_picture_stops_the_set_up_quietly) {
    GameFixture f;
    f.ui.brokenFiles["tobu.BMP"] = PictureShow::unreadable;
    f.startAndTick(58);
    duel::press(f.game);
    EXPECT_TRUE(f.game.rec.seri);
    EXPECT_EQ(f.game.rec.randamu2, 0);
    EXPECT_TRUE(f.ui.kiruEnabled);
    EXPECT_TRUE(f.ui.startEnabled);
    EXPECT_FALSE(f.timer1() || f.timer2());
    EXPECT_TRUE(f.ui.boxes.empty());
    duel::press(f.game); // judged by the clash rule with everything at 0: a win
    EXPECT_EQ(f.ui.boxes.back().title, "勝利！");
}

TEST(outcomes, a_missing_picture_is_reported_and_nothing_runs_after_it) {
    struct MissingCase {
        std::string file;
        PictureShow failure;
        std::function<void(GameFixture&)> play;
    };
    const auto press = [](int ticks) {
        return [ticks](GameFixture& f) {
            f.startAndTick(ticks);
            duel::press(f.game);
        };
    };
    // The tick counts, with signal time 5, choose the picture that is needed: 51 for the signal
    // and then the win, 59 for a loss, 70 for too slow, 58 for a clash. An unreadable idle or
    // clash picture does not end the program, so those two cases have tests of their own.
    const MissingCase cases[] = {
        {"hajime.BMP", PictureShow::missing, press(0)},
        {"syoubu.BMP", PictureShow::missing, press(51)},
        {"syoubu.BMP", PictureShow::unreadable, press(51)},
        {"kati.BMP", PictureShow::missing, press(51)},
        {"kati.BMP", PictureShow::unreadable, press(51)},
        {"make.BMP", PictureShow::missing, press(59)},
        {"make.BMP", PictureShow::unreadable, press(70)},
        {"tobu.BMP", PictureShow::missing, press(58)},
        {"kimari.BMP", PictureShow::unreadable,
         [](GameFixture& f) {
             f.startAndTick(58);
             duel::press(f.game);
             f.tickClash(51);
         }},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.file);
        GameFixture f;
        f.random.signalTimes = {5, 5};
        f.ui.brokenFiles[c.file] = c.failure;
        f.ui.events.clear();
        // The end of the program arrives as a thrown ProgramEnded carrying the exit code. If the
        // play returns normally, the broken picture was passed over, and that is a failure.
        try {
            c.play(f);
            ADD_FAILURE() << "the program went on";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.exitCode, 1);
        }
        ASSERT_GE(f.ui.events.size(), 2u);
        EXPECT_EQ(f.ui.events.back(), "end");
        // The report must come directly before the end, with no other event between them.
        EXPECT_EQ(f.ui.events[f.ui.events.size() - 2], "box:エラー");
        EXPECT_EQ(
            f.ui.boxes.back().text,
            "画像ファイル" + c.file +
                "が見つかりません。画像ファイルはsetsuna.exeと同じフォルダの中に入れてください。");
        EXPECT_EQ(f.ui.boxes.back().buttons, duel::BoxButtons::ok);
        EXPECT_EQ(f.ui.text(Slot::lblIma), "0"); // a win's later steps never ran
    }
}

// A missing idle picture ends the program, but an unreadable one only abandons the start: no
// shout, no clock, and the start button remains usable for another try.
TEST(outcomes, unreadable_idle_picture_leaves_the_round_unstarted) {
    GameFixture f;
    f.ui.brokenFiles["hajime.BMP"] = PictureShow::unreadable;
    duel::startRound(f.game);
    EXPECT_TRUE(f.ui.startEnabled);
    EXPECT_FALSE(f.ui.kiruEnabled);
    EXPECT_FALSE(f.timer1());
    EXPECT_EQ(f.ui.text(Slot::lblKakegoe), "");
}

TEST(outcomes, counts_stop_at_32767_instead_of_wrapping) {
    GameFixture f;
    // 32767 is the largest 16-bit signed value. One more would wrap to -32768, so the counts have
    // to stay where they are.
    f.game.rec.men = 32767;
    f.game.rec.muzukasisa = 5;
    f.ini.saikouti = 32767;
    f.ini.sikirikazu = 32767;
    f.win();
    EXPECT_EQ(f.game.rec.men, 32767);
    EXPECT_EQ(f.ui.text(Slot::lblIma), "32767");
    f.game.rec.miss = 32767;
    f.startAndTick(2);
    duel::press(f.game);
    EXPECT_EQ(f.game.rec.miss, 32767);
    EXPECT_EQ(f.ini.sikirikazu, 32767);
    EXPECT_EQ(f.ui.text(Slot::lblSikirikazu), "32767");
}

} // namespace
