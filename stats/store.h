#pragma once

#include "stats/counters.h"
#include "stats/profile_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stats {

// A stored counter: a decimal integer from -32768 to 32767, optional sign, blanks around it.
std::optional<std::int16_t> parseCounter(std::string_view text);

// The thirteen stored counters from Data.ini in the program folder, each as iniyomi would read
// it; nullopt when any of them is empty or no counter (a missing file reads as empty).
std::optional<Counters> readStoredCounters(const std::string& folder);

// The texts to store, one per stored counter in the order of storedCounters.
using StoredTexts = std::array<std::string, storedCounters.size()>;

// What to store when another copy of the game stored `now` after this one loaded `loaded` and
// reached `session`: this session's plays added to the other's, each sum stopping at the top.
Counters gatheredCounters(const Counters& now, const Counters& loaded, const Counters& session);

// Writes the thirteen texts under their keys in one replacement of Data.ini; a file that could
// not be saved is left as it was.
SaveResult writeStoredCounters(const std::string& folder, const StoredTexts& texts);

} // namespace stats
