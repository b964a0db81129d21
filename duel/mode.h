#pragma once

#include "duel/game.h"
#include "progression/modes.h"

namespace duel {

// The enemy speeds and the false-start limit of the row; modo is left alone.
void applyModeValues(DuelRecord& rec, const progression::ModeRow& row);

// The menu command for a mode: after the player confirms, the run ends and the mode's values
// apply. A running round goes on; only its counts restart.
void changeMode(Game& game, progression::Mode mode);

} // namespace duel
