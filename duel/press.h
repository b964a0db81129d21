#pragma once

#include "duel/game.h"

namespace duel {

// A press of cmdKiru: stops the clocks, sets the enemy's speed and judges the press.
void press(Game& game);

// The judgements and the five outcomes.
void hantei(Game& game);
void seriaihantei(Game& game);
void seriai(Game& game);
void kati(Game& game);
void make(Game& game);
void osoi(Game& game);
void sikirinaosi(Game& game);

} // namespace duel
