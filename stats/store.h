#pragma once

#include "duel/game.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stats {

// A stored counter: a decimal integer from -32768 to 32767, optional sign, blanks around it.
std::optional<std::int16_t> parseCounter(std::string_view text);

// Fills the counters from Data.ini in the program folder and shows them. An empty or
// non-numeric value gives the "Data.ini" report and ends the program; nothing is written.
void load(duel::Game& game);

// Counts one more play and writes the thirteen counters from their display slots. After a
// start-up that never loaded the counters it writes nothing: the slots then hold no numbers,
// and writing them would leave a file the next start rejects.
void save(duel::Game& game);

// The menu's erase: after a Yes, every stored counter is 0 in memory; the file changes only
// at the next save.
void erase(duel::Game& game);

} // namespace stats
