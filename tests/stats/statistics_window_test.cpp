#include "forms/stats_form.h"
#include "stats/greeting.h"
#include "stats/statistics_window.h"
#include "tests/support/counters_snapshot.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testing_support::snapshot;
using testing_support::snapshotTexts;

// The texts every front end fills the statistics window with: each counter in its own row,
// this run's best rather than the best ever, and each into a label that the window has.
TEST(statistics_window, texts_put_each_counter_in_its_row) {
    const std::vector<forms::ControlText> texts = stats::statisticsWindowTexts(snapshot());
    ASSERT_EQ(texts.size(), snapshotTexts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(snapshotTexts[i].first);
        EXPECT_EQ(texts[i].control, snapshotTexts[i].first);
        EXPECT_EQ(texts[i].text, snapshotTexts[i].second);
        EXPECT_TRUE(std::any_of(forms::frmData.controls.begin(), forms::frmData.controls.end(),
                                [&](const forms::Control& control) {
                                    return control.name == texts[i].control &&
                                           control.kind == forms::Kind::label;
                                }));
    }
}

TEST(greeting, follows_the_times_played_with_exactly_ten_matching_no_test) {
    const struct {
        std::int16_t asondakazu;
        const char* text;
    } rows[] = {
        {-32768, "もっとあそんでほしいなぁ～"},    {0, "もっとあそんでほしいなぁ～"},
        {9, "もっとあそんでほしいなぁ～"},         {10, "いつも遊んでくれてありがとう！"},
        {11, "今日の調子はいかがですか？"},        {20, "今日の調子はいかがですか？"},
        {21, "いつも遊んでくれてありがとう！"},    {100, "いつも遊んでくれてありがとう！"},
        {101, "いっぱい遊んでくれてありがとう！"}, {32767, "いっぱい遊んでくれてありがとう！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asondakazu);
        EXPECT_EQ(stats::greeting(row.asondakazu), row.text);
    }
}

} // namespace
