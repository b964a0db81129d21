/*
 * Carries out what a judged press leads to: a clash, a win, a loss, a too-slow press or a false
 * start. Apart from the clash, each waits for the player to answer a box before counts and score
 * change, so the old streak stays on screen behind it. Both kinds of loss share lose, and a win
 * goes on to progression::milestone with the new streak.
 */
#include "duel/display.h"
#include "duel/int16.h"
#include "duel/pictures.h"
#include "duel/press.h"
#include "duel/random_source.h"
#include "progression/ladder.h"

namespace duel {

void seriai(Game& game) {
    clearCounts(game);
    game.rec.randamu2 = 0;
    game.rec.seri = true;
    game.ui.setEnabled(Button::cmdKiru, true);
    if (!showOrStop(game, Picture::tobu)) {
        return; // the next press is judged by the clash rule with everything at 0
    }
    game.rec.randamu2 = signalTimeDraw(game.random);
    game.ui.setText(Slot::lblKakegoe, "たあぁぁぁ！");
    game.ui.setEnabled(Button::cmdKiru, true);
    game.ui.setEnabled(Button::cmdStart, false);
    game.ui.setClock(Clock::Timer1, false);
    game.ui.setClock(Clock::Timer2, true);
}

void kati(Game& game) {
    showOrEnd(game, Picture::kati);
    game.rec.ret = game.ui.messageBox(game.rec.katiserifu, "勝利！", BoxButtons::ok);
    clearCounts(game);
    setMen(game, plusOne(game.rec.men));
    // Compared after the rise: a first win makes the streak 1, which beats the initial 0.
    if (game.rec.men > game.ini.konkaisaikou) {
        game.ini.konkaisaikou = game.rec.men;
    }
    if (game.ini.saikouti < game.rec.men) {
        setSaikouti(game, game.rec.men);
    }
    progression::milestone(game);
}

namespace {

// A loss and a too-slow press differ only in their line.
void lose(Game& game, const std::string& line) {
    showOrEnd(game, Picture::make);
    game.rec.ret = game.ui.messageBox(line, "敗れたり…", BoxButtons::ok);
    endRun(game);
    clearCounts(game);
    setTitle(game, "素浪人");
}

} // namespace

void make(Game& game) {
    lose(game, game.rec.makeserifu);
}

void osoi(Game& game) {
    lose(game, "敵「おそいわぁっ！」");
}

void sikirinaosi(Game& game) {
    game.rec.ret = game.ui.messageBox("仕切りなおし！", "ふらいんぐ！", BoxButtons::ok);
    clearCounts(game);
    setMiss(game, plusOne(game.rec.miss));
    setSikirikazu(game, plusOne(game.ini.sikirikazu));
    // Equality is enough, as misses rise by one: with otetuki 3 and no misses yet, the third false
    // start ends the run.
    if (game.rec.miss == game.rec.otetuki) {
        game.rec.ret =
            game.ui.messageBox("敵「出直して来るんだな…」", "げえむおうばあ", BoxButtons::ok);
        endRun(game);
    }
}

} // namespace duel
