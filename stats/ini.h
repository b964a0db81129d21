#pragma once

// The game's own three procedures for its statistics file beside the program.

#include "stats/profile_file.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

inline constexpr std::string_view dataFileName = "Data.ini";

// dir with the platform's separator appended, unless it already ends with one (as a root does).
std::string programFolder(std::string dir);

// The value of key in section of Data.ini in the program folder (handed in by the front end);
// "" when missing.
std::string iniyomi(const std::string& folder, std::string_view section, std::string_view key);

// The values of keys, in their order, each as iniyomi reads it, from one read of the file.
std::vector<std::string> iniyomi(const std::string& folder, std::string_view section,
                                 std::span<const std::string_view> keys);

// Stores the values under their keys in Data.ini in the program folder, all in one
// replacement of the file; a file that could not be saved is left as it was.
SaveResult inikaki(const std::string& folder, std::string_view section,
                   const std::vector<ProfileEntry>& values);

} // namespace stats
