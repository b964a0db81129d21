/*
 * Checks how a press is judged, first on the two tables directly and then through whole rounds.
 * The round tests build a new GameFixture for each case, queue the signal times before the start,
 * advance a number of ticks, press, and compare what the player would see. A clash round is
 * reached only by playing a first round to its tie.
 */
#include "duel/press.h"
#include "duel/round.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::Outcome;
using testing_support::GameFixture;

namespace {

// One moment of pressing with the outcome expected from each table: first from hanteiTable, clash
// from seriaihanteiTable. The two differ on a false start and on a tie, which both lose in a
// clash.
struct JudgementRow {
    std::int16_t kaundai;
    std::int16_t kaunta;
    Outcome first;
    Outcome clash;
};

// Signal time 5, enemy speed 6: one row per line of both tables, with the cells' edges.
constexpr JudgementRow judgementRows[] = {
    {4, 0, Outcome::sikirinaosi, Outcome::make}, {4, 9, Outcome::sikirinaosi, Outcome::make},
    {0, 6, Outcome::sikirinaosi, Outcome::make}, {5, 0, Outcome::kati, Outcome::kati},
    {5, 5, Outcome::kati, Outcome::kati},        {5, 6, Outcome::seriai, Outcome::make},
    {5, 7, Outcome::make, Outcome::make},        {5, 9, Outcome::make, Outcome::make},
    {6, 0, Outcome::osoi, Outcome::osoi},        {9, 5, Outcome::osoi, Outcome::osoi},
};

TEST(judgement, both_tables_row_by_row) {
    for (const JudgementRow& row : judgementRows) {
        SCOPED_TRACE(testing::Message() << "kaundai " << row.kaundai << " kaunta " << row.kaunta);
        EXPECT_EQ(duel::judge(duel::hanteiTable, row.kaundai, 5, row.kaunta, 6), row.first);
        EXPECT_EQ(duel::judge(duel::seriaihanteiTable, row.kaundai, 5, row.kaunta, 6), row.clash);
    }
}

// What the player sees of each outcome: the title of the first box, or a clash.
std::string seenAfterPress(GameFixture& f) {
    // The clash is looked for before the boxes. With neither, the result is an empty string, which
    // equals none of the expected texts, so the case fails.
    if (f.game.rec.seri) {
        return "clash";
    }
    return f.ui.boxes.empty() ? "" : f.ui.boxes.front().title + ":" + f.ui.boxes.front().text;
}

struct WindowCase {
    int ticks;
    std::string seen;
};

// Title and text of a box joined by a colon, as seenAfterPress builds them. The win text is the
// line that belongs to the title 素浪人, so these rounds rely on the title a new game has.
const std::string falseStart = "ふらいんぐ！:仕切りなおし！";
const std::string win = "勝利！:ふう…";
const std::string loss = "敗れたり…:がはっ…";
const std::string tooSlow = "敗れたり…:敵「おそいわぁっ！」";

// Signal time 5 and enemy speed 8 (streak 0): the windows counted in ticks from the start.
TEST(judgement, reaction_windows_of_a_first_round) {
    // Signal time 5 falls at tick 50. The enemy's 8 is counted from there, so 57 is the last
    // winning tick, 58 the tie and 59 a loss; from 60 on the press is too slow.
    const WindowCase cases[] = {{0, falseStart}, {49, falseStart}, {50, win},
                                {51, win},       {57, win},        {58, "clash"},
                                {59, loss},      {60, tooSlow},    {75, tooSlow}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.ticks);
        GameFixture f;
        f.random.signalTimes = {5};
        f.startAndTick(c.ticks);
        duel::press(f.game);
        EXPECT_EQ(seenAfterPress(f), c.seen);
    }
}

TEST(judgement, reaction_windows_of_a_clash_round) {
    const WindowCase cases[] = {{0, loss},  {49, loss}, {50, win},     {57, win},
                                {58, loss}, {59, loss}, {60, tooSlow}, {90, tooSlow}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.ticks);
        GameFixture f;
        // One signal time for the first round and one for the clash that follows it.
        f.random.signalTimes = {5, 5};
        // Tick 58 is 50 for the signal plus the enemy's 8, the tie that starts a clash.
        f.startAndTick(58);
        duel::press(f.game);
        ASSERT_TRUE(f.game.rec.seri);
        f.tickClash(c.ticks);
        duel::press(f.game);
        // The second press ends the clash in every case, even at tick 58, where a first round
        // would have tied.
        EXPECT_FALSE(f.game.rec.seri);
        EXPECT_EQ(seenAfterPress(f), c.seen);
    }
}

TEST(judgement, enemy_speed_by_streak) {
    struct SpeedCase {
        std::int16_t men;
        std::int16_t speed;
    };
    // Normal's speeds; above 1000 the previous press's speed (here 3) stays.
    const SpeedCase cases[] = {{0, 8}, {1, 7}, {2, 7}, {3, 6}, {4, 5}, {1000, 5}, {1001, 3}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.men);
        GameFixture f;
        f.game.rec.men = c.men;
        // No other row expects 3, so a speed left unset shows up in each of them, while the row
        // for 1001 passes only if nothing overwrites it.
        f.game.rec.muzukasisa = 3;
        f.startAndTick(0);
        duel::press(f.game);
        EXPECT_EQ(f.game.rec.muzukasisa, c.speed);
    }
}

} // namespace
