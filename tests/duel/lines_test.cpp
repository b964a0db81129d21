/*
 * Checks how the enemy's title selects the lines spoken on a win and a loss, and when that choice
 * is made. Lines are chosen from the title at the start of a round, so each test sets the title
 * first and then starts the round or calls serihu itself.
 */
#include "duel/display.h"
#include "duel/mode.h"
#include "duel/press.h"
#include "duel/round.h"
#include "progression/lines.h"
#include "tests/support/fake_front_end.h"

#include <gtest/gtest.h>

using duel::Slot;
using testing_support::GameFixture;

namespace {

TEST(lines, every_title_brings_its_pair_of_lines) {
    const std::pair<const char*, const char*> titles[] = {
        {"素浪人", "ふう…"},
        {"旗本", "ふん…つまらぬ"},
        {"指南役", "…十年早いわ…"},
        {"剣豪", "うらぁっっ！"},
        {"仕事人", "許せよ…"},
        {"人斬り", "なぜ斬るのか…？"},
        {"遊び人", "あの世で遊べ…"},
        {"未亡人", "人は誰でも死を見るものよ"},
        {"酒屋のおっつぁん", "酒はのめ～の～め～…"},
        {"裸侍７：４５", "笑って逝け！"},
        {"辻斬り人", "今日も斬ってしまった…"},
        {"峠の大入道", "死ぬも生きるも同じこと"},
        {"川向こうの兄さん", "夕日が目に染みる…"},
    };
    // Ties the list above to the size of linesTable, so a title added there without a row here
    // fails.
    ASSERT_EQ(std::size(titles), std::size(progression::linesTable));
    for (const auto& [title, win] : titles) {
        SCOPED_TRACE(title);
        GameFixture f;
        duel::setTitle(f.game, title);
        // Tick 51 wins; the round after the loop stops at 59, one past the tie, and loses.
        f.startAndTick(51);
        duel::press(f.game);
        EXPECT_EQ(f.ui.boxes.front().text, win);
    }
    GameFixture f;
    duel::setTitle(f.game, "酒屋のおっつぁん");
    f.startAndTick(59);
    duel::press(f.game);
    EXPECT_EQ(f.ui.boxes.front().text, "俺の酒…酒が流れていく…");
}

TEST(lines, an_unknown_title_keeps_the_lines_as_they_were) {
    GameFixture f;
    duel::setTitle(f.game, "旗本");
    // Loads the lines of 旗本 first, so there is something for the unknown title to leave in place.
    duel::serihu(f.game);
    duel::setTitle(f.game, "名無し");
    duel::serihu(f.game);
    EXPECT_EQ(f.game.rec.katiserifu, "ふん…つまらぬ");
    EXPECT_EQ(f.game.rec.makeserifu, "くっ…無念…");
}

TEST(lines, a_round_keeps_the_lines_chosen_at_its_start) {
    GameFixture f;
    duel::setTitle(f.game, "剣豪");
    f.random.signalTimes = {5, 5};
    f.startAndTick(58);
    duel::press(f.game);                                 // clash
    duel::changeMode(f.game, progression::Mode::normal); // title back to 素浪人
    // Empties the list so that front() below is the box of the clash.
    f.ui.boxes.clear();
    f.tickClash(51);
    duel::press(f.game);
    EXPECT_EQ(f.ui.boxes.front().text, "うらぁっっ！");
    // Only this new round takes up the title changed during the clash.
    duel::startRound(f.game);
    EXPECT_EQ(f.game.rec.katiserifu, "ふう…");
}

} // namespace
