#include "duel/press.h"

#include "duel/enemy_speed.h"
#include "duel/judgement.h"

namespace duel {

namespace {

void run(Game& game, Outcome outcome) {
    switch (outcome) {
    case Outcome::sikirinaosi:
        return sikirinaosi(game);
    case Outcome::kati:
        return kati(game);
    case Outcome::seriai:
        return seriai(game);
    case Outcome::make:
        return make(game);
    case Outcome::osoi:
        return osoi(game);
    }
}

} // namespace

void press(Game& game) {
    game.ui.setClock(Clock::Timer1, false);
    game.ui.setClock(Clock::Timer2, false);
    game.ui.setEnabled(Button::cmdKiru, false);
    game.ui.setEnabled(Button::cmdStart, true);
    if (const auto speed = enemySpeed(game.rec)) {
        game.rec.muzukasisa = *speed;
    }
    if (game.rec.seri) {
        seriaihantei(game);
    } else {
        hantei(game);
    }
    if (!game.rec.seri) {
        game.ui.setText(Slot::lblKakegoe, "");
    }
}

void hantei(Game& game) {
    const DuelRecord& rec = game.rec;
    run(game, judge(hanteiTable, rec.kaundai, rec.randamu, rec.kaunta, rec.muzukasisa));
}

void seriaihantei(Game& game) {
    const DuelRecord& rec = game.rec;
    run(game, judge(seriaihanteiTable, rec.kaundai, rec.randamu2, rec.kaunta, rec.muzukasisa));
    game.rec.seri = false;
}

} // namespace duel
