/*
 * Checks the lookups of the progression tables: rungs by streak, lines by title and rows by mode.
 */
#include "progression/ladder.h"
#include "progression/lines.h"
#include "progression/modes.h"

#include <gtest/gtest.h>

namespace {

TEST(tables, a_rung_is_found_only_on_its_streak) {
    // Each rung is tried with the streaks on both sides of it, as 19, 20 and 21, so a lookup by
    // "at least" would fail. -1 and 32767 must find nothing either.
    const std::pair<std::int16_t, const char*> rows[] = {
        {3, nullptr},   {4, "旗本"},   {5, nullptr},     {19, nullptr},
        {20, "仕事人"}, {21, nullptr}, {99, nullptr},    {100, "川向こうの兄さん"},
        {101, nullptr}, {-1, nullptr}, {32767, nullptr},
    };
    for (const auto& [streak, title] : rows) {
        SCOPED_TRACE(streak);
        const progression::Rung* rung = progression::rungFor(streak);
        // Stops here when only one of the two is null, so the titles are compared only when both
        // exist.
        ASSERT_EQ(rung != nullptr, title != nullptr);
        if (rung) {
            EXPECT_EQ(rung->title, title);
        }
    }
}

TEST(tables, lines_match_a_title_exactly) {
    ASSERT_NE(progression::linesFor("剣豪"), nullptr);
    EXPECT_EQ(progression::linesFor("剣豪")->katiserifu, "うらぁっっ！");
    // The trailing space alone must make the lookup miss.
    EXPECT_EQ(progression::linesFor("剣豪 "), nullptr);
    EXPECT_EQ(progression::linesFor(""), nullptr);
    EXPECT_EQ(progression::linesFor("川向こうの兄さん")->makeserifu, "一件落着…か…");
}

TEST(tables, mode_rows_are_in_the_order_of_their_modes) {
    for (const progression::Mode mode :
         {progression::Mode::easy, progression::Mode::normal, progression::Mode::hard}) {
        EXPECT_EQ(progression::modeRow(mode).mode, mode);
    }
    EXPECT_EQ(progression::modeRow(progression::Mode::hard).otetuki, 3);
}

} // namespace
