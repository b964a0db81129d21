/*
 * Plays wins from a prepared streak and checks what the ladder does there: the title, a milestone
 * counter, the extra boxes and the reset of the misses. The tests set rec.men one below the streak
 * they are after, because the win itself raises it. The results are then read from the record,
 * from the ini values and from the texts and boxes kept by the fake front end. The last test does
 * the same in easy mode, where the run ends at 20.
 */
#include "duel/display.h"
#include "duel/mode.h"
#include "progression/ladder.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::Slot;
using testing_support::GameFixture;

namespace {

struct RungCase {
    std::int16_t streak;
    std::string title;
    int counter;                    // index of the milestone counter raised, or -1
    std::vector<std::string> boxes; // titles after the win's own box
};

const RungCase rungCases[] = {
    {4, "旗本", -1, {}},
    {10, "指南役", 0, {}},
    {15, "剣豪", -1, {}},
    {20, "仕事人", 1, {}},
    {30, "人斬り", 2, {"お知らせ", "おめでとう"}},
    {40, "遊び人", 3, {"ボーナス", "お知らせ", "おめでとう"}},
    {50, "未亡人", 4, {"お知らせ", "おめでとう"}},
    {60, "酒屋のおっつぁん", 5, {"お知らせ", "おめでとう"}},
    {70, "裸侍７：４５", 6, {"ボーナス", "お知らせ", "おめでとう"}},
    {80, "辻斬り人", 7, {"お知らせ", "おめでとう"}},
    {90, "峠の大入道", 8, {"お知らせ", "おめでとう"}},
    {100, "川向こうの兄さん", 9, {"お知らせ", "おめでとう"}},
};

TEST(ladder, each_rung_sets_its_title_counts_its_milestone_and_shows_its_boxes) {
    for (const RungCase& c : rungCases) {
        SCOPED_TRACE(c.streak);
        GameFixture f;
        f.game.rec.men = static_cast<std::int16_t>(c.streak - 1);
        duel::setMiss(f.game, 3);
        // With all ten counters at 5, the one for this rung must read 6, and a counter raised or
        // cleared by mistake no longer reads 5.
        f.ini.kazu.fill(5);
        f.win();
        EXPECT_EQ(f.ui.text(Slot::lblSyougou), c.title);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(f.ini.kazu[static_cast<std::size_t>(i)], i == c.counter ? 6 : 5) << i;
        }
        if (c.counter >= 0) {
            EXPECT_EQ(f.ui.text(duel::kazuSlot(c.counter)), "6");
        }
        std::vector<std::string> titles = f.ui.boxTitles();
        ASSERT_EQ(titles.front(), "勝利！");
        titles.erase(titles.begin());
        EXPECT_EQ(titles, c.boxes);
        // The starting 3 misses survive a rung unless it has a bonus box, which is the case at 40
        // and 70.
        const bool bonus = c.streak == 40 || c.streak == 70;
        EXPECT_EQ(f.ui.text(Slot::lblMiss), bonus ? "miss: 0" : "miss: 3");
        EXPECT_EQ(f.game.rec.men, c.streak);
    }
}

TEST(ladder, milestone_texts_use_full_width_digits_and_spaces) {
    GameFixture f;
    f.game.rec.men = 39;
    f.win();
    ASSERT_EQ(f.ui.boxes.size(), 4u);
    EXPECT_EQ(f.ui.boxes[1].text, "娘「がんばって！」　ミスが０になります。");
    EXPECT_EQ(f.ui.boxes[2].text,
              "４０人斬りの称号は「穂積朔也さん」につけていただきました。ありがとうございました！");
    EXPECT_EQ(f.ui.boxes[3].text, "４０人斬り達成おめでとうございます！パスワード：ホタルイカモチ");
}

TEST(ladder, bonus_clears_the_misses_right_after_its_box) {
    GameFixture f;
    f.game.rec.men = 69;
    duel::setMiss(f.game, 2);
    f.win();
    ASSERT_EQ(f.ui.boxTitles(),
              (std::vector<std::string>{"勝利！", "ボーナス", "お知らせ", "おめでとう"}));
    // A box keeps the texts that were on show while it was open, so the order can be read here: 2
    // misses under the bonus box, 0 under the box after it.
    EXPECT_EQ(f.ui.boxes[1].slotsShown[Slot::lblMiss], "miss: 2");
    EXPECT_EQ(f.ui.boxes[2].slotsShown[Slot::lblMiss], "miss: 0");
    EXPECT_EQ(f.ui.text(Slot::lblMiss), "miss: 0");
}

TEST(ladder, other_streaks_change_nothing) {
    for (const std::int16_t streak : {1, 3, 5, 11, 16, 21, 99, 101, 150}) {
        SCOPED_TRACE(streak);
        GameFixture f;
        f.game.rec.men = static_cast<std::int16_t>(streak - 1);
        // This is the title of rung 100. Any title set at one of these streaks would replace it.
        duel::setTitle(f.game, "川向こうの兄さん");
        f.win();
        EXPECT_EQ(f.ui.text(Slot::lblSyougou), "川向こうの兄さん");
        EXPECT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ini.kazu, (std::array<std::int16_t, 10>{}));
    }
}

TEST(ladder, easy_mode_stops_the_climb_at_20) {
    GameFixture f;
    // Confirming a mode ends the run and shows a box, so the streak and misses are set after this
    // call and the boxes are cleared before the win.
    duel::changeMode(f.game, progression::Mode::easy);
    f.game.rec.men = 19;
    f.game.rec.miss = 1;
    f.ini.saikouti = 3;
    f.ui.boxes.clear();
    f.win();
    EXPECT_EQ(f.ui.boxTitles(), (std::vector<std::string>{"勝利！", "メッセージ"}));
    EXPECT_EQ(f.ui.boxes[1].text,
              "おっと！イージーモードはここまででござる。ハードかノーマルで挑戦してくだされ。");
    EXPECT_EQ(f.ini.kazu[1], 1);
    EXPECT_EQ(f.ui.text(duel::kazuSlot(1)), "1");
    EXPECT_EQ(f.ui.text(Slot::lblIma), "0");
    EXPECT_EQ(f.ui.text(Slot::lblSyougou), "仕事人");
    EXPECT_EQ(f.game.rec.miss, 1);
    EXPECT_EQ(f.ini.saikouti, 20);
    EXPECT_EQ(f.ini.konkaisaikou, 20);
    // The run restarted at 0, so four wins reach rung 4. From 20 they would end at 24, which is no
    // rung, and the title would stay.
    for (int i = 0; i < 4; ++i) {
        f.win();
    }
    EXPECT_EQ(f.ui.text(Slot::lblSyougou), "旗本");
}

} // namespace
