/*
 * Checks how a round starts and counts: the draw of the signal time, the first picture and shout,
 * the tick on which the signal appears and the reset of both counts. Ticks are run by hand, so no
 * real time passes. The small count carries into the big count every ten ticks, and the signal
 * belongs to the big count equal to the drawn time.
 */
#include "duel/press.h"
#include "duel/random_source.h"
#include "duel/round.h"
#include "tests/support/fake_front_end.h"

#include <algorithm>
#include <gtest/gtest.h>

using duel::Slot;
using testing_support::GameFixture;

namespace {

// Returns the same number on every draw, so the edges of the ranges can be tested exactly.
class ScriptedRandom : public duel::RandomSource {
  public:
    explicit ScriptedRandom(double value) : value_(value) {}
    double next() override { return value_; }

  private:
    double value_;
};

TEST(round, signal_time_draw_stays_within_3_to_8) {
    // The expected values follow 3 plus the whole part of 6r: 0.1666 gives 0.9996 and so 3, while
    // 0.1667 gives 1.0002 and so 4. A draw of exactly 1.0 would give 9 and must be held at 8.
    const std::pair<double, std::int16_t> draws[] = {{0.0, 3}, {0.1666, 3},  {0.1667, 4},
                                                     {0.5, 6}, {0.99999, 8}, {1.0, 8}};
    for (const auto& [r, expected] : draws) {
        ScriptedRandom random(r);
        EXPECT_EQ(duel::signalTimeDraw(random), expected) << r;
    }
    duel::ClockSeededRandom real;
    for (int i = 0; i < 200; ++i) {
        const auto drawn = duel::signalTimeDraw(real);
        ASSERT_GE(drawn, 3);
        ASSERT_LE(drawn, 8);
    }
}

TEST(round, start_shows_idle_picture_shout_and_runs_the_first_clock) {
    GameFixture f;
    f.ui.pictures.clear();
    f.random.signalTimes = {7};
    duel::startRound(f.game);
    EXPECT_EQ(f.ui.pictures, std::vector<std::string>{"hajime.BMP"});
    EXPECT_EQ(f.game.rec.randamu, 7);
    EXPECT_EQ(f.ui.text(Slot::lblKakegoe), "いざ､勝負!");
    EXPECT_TRUE(f.ui.kiruEnabled);
    EXPECT_FALSE(f.ui.startEnabled);
    EXPECT_TRUE(f.timer1());
    EXPECT_FALSE(f.timer2());
    EXPECT_EQ(f.game.rec.katiserifu, "ふう…");
}

TEST(round, signal_first_shows_on_tick_10R_plus_1_and_ten_times_in_all) {
    for (std::int16_t r = 3; r <= 8; ++r) {
        SCOPED_TRACE(r);
        GameFixture f;
        f.random.signalTimes = {r};
        // For r = 3 this is 30 ticks: the big count has just reached 3 and the small count is 0,
        // yet the idle picture is still up until tick 31.
        f.startAndTick(10 * r);
        EXPECT_EQ(f.ui.lastPicture(), "hajime.BMP");
        EXPECT_EQ(f.game.rec.kaundai, r);
        EXPECT_EQ(f.game.rec.kaunta, 0);
        duel::tickTimer1(f.game);
        EXPECT_EQ(f.ui.lastPicture(), "syoubu.BMP");
        // Forty more ticks run well past the signal's big count. Of these, nine show the signal
        // again, making ten with the one above.
        for (int i = 0; i < 40; ++i) {
            duel::tickTimer1(f.game);
        }
        EXPECT_EQ(std::count(f.ui.pictures.begin(), f.ui.pictures.end(), "syoubu.BMP"), 10);
    }
}

TEST(round, counts_are_zero_at_every_round_start) {
    struct Before {
        const char* name;
        int ticks; // how long the previous round ran before its press
    };
    const Before previous[] = {{"win", 51}, {"loss", 59}, {"too slow", 70}, {"false start", 20}};
    for (const Before& before : previous) {
        SCOPED_TRACE(before.name);
        GameFixture f;
        EXPECT_EQ(f.game.rec.kaundai, 0);
        EXPECT_EQ(f.game.rec.kaunta, 0);
        f.startAndTick(before.ticks);
        duel::press(f.game);
        duel::startRound(f.game);
        EXPECT_EQ(f.game.rec.kaundai, 0);
        EXPECT_EQ(f.game.rec.kaunta, 0);
    }
}

TEST(round, a_round_left_running_stops_counting_at_the_16_bit_limit) {
    GameFixture f;
    f.startAndTick(0);
    // Set after the start, since starting a round zeroes the counts. The 25 ticks carry twice; a
    // wrapped count would be negative, below the signal time, and the press would pass for a false
    // start instead of a late one.
    f.game.rec.kaundai = 32767;
    for (int i = 0; i < 25; ++i) {
        duel::tickTimer1(f.game);
    }
    EXPECT_EQ(f.game.rec.kaundai, 32767);
    duel::press(f.game);
    EXPECT_EQ(f.ui.boxes.back().text, "敵「おそいわぁっ！」");
}

} // namespace
