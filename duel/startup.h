#pragma once

#include "duel/game.h"

#include <functional>
#include <string>

namespace duel {

// The main window's load, before the window is shown. loadCounters is the statistics load,
// which runs between setting the miss display and clearing seri. A picture that exists but
// cannot be read stops the start-up quietly, leaving the rest at the record's first values.
void startUp(Game& game, const std::string& programFolder,
             const std::function<void()>& loadCounters);

} // namespace duel
