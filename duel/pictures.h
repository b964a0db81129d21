#pragma once

#include "duel/game.h"
#include "duel/picture_files.h"

namespace duel {

PictureShow show(Game& game, Picture picture);

// The report of a missing picture; the program ends after it.
[[noreturn]] void reportMissing(Game& game, Picture picture);

// Shows the picture; any failure is reported as that picture missing and ends the program.
void showOrEnd(Game& game, Picture picture);

// Shows the picture. A missing one is reported and ends the program; one that cannot be read
// gives false, and the caller stops quietly.
bool showOrStop(Game& game, Picture picture);

} // namespace duel
