#pragma once

#include "duel/game.h"

namespace duel {

// A click on cmdStart.
void startRound(Game& game);

// Chooses the round's lines from the title on show; an unknown title leaves them as they are.
void serihu(Game& game);

// One tick of Timer1 (the first round) and of Timer2 (the clash round).
void tickTimer1(Game& game);
void tickTimer2(Game& game);

} // namespace duel
