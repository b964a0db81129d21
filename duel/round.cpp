#include "duel/round.h"

#include "duel/display.h"
#include "duel/int16.h"
#include "duel/pictures.h"
#include "progression/lines.h"

namespace duel {

void startRound(Game& game) {
    if (!showOrStop(game, Picture::hajime)) {
        return; // the round does not start and nothing else changes
    }
    game.rec.randamu = signalTimeDraw(game.random);
    show(game, Slot::lblKakegoe, "いざ､勝負!");
    setButton(game, Button::cmdKiru, true);
    setButton(game, Button::cmdStart, false);
    setClock(game, Clock::Timer1, true);
    serihu(game);
}

void serihu(Game& game) {
    if (const progression::Lines* lines = progression::linesFor(game.shown[Slot::lblSyougou])) {
        game.rec.katiserifu = lines->katiserifu;
        game.rec.makeserifu = lines->makeserifu;
    }
}

namespace {

// The signal shows on every tick while the big count equals the signal time; any failure of
// the tick is reported as the signal picture missing.
void tick(Game& game, std::int16_t signalTime, Picture signal) {
    game.rec.kaunta = plusOne(game.rec.kaunta);
    if (game.rec.kaundai == signalTime) {
        showOrEnd(game, signal);
    }
    if (game.rec.kaunta == 10) {
        game.rec.kaundai = plusOne(game.rec.kaundai);
        game.rec.kaunta = 0;
    }
}

} // namespace

void tickTimer1(Game& game) {
    tick(game, game.rec.randamu, Picture::syoubu);
}

void tickTimer2(Game& game) {
    tick(game, game.rec.randamu2, Picture::kimari);
}

} // namespace duel
