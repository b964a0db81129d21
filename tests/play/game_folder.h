#pragma once

#include "tests/play/script.h"

#include <filesystem>
#include <optional>
#include <string>

namespace play {

// Changes a complete game folder (the six pictures and the starting Data.ini) as the scenario's
// set-up asks. Throws when a file cannot be written.
void applySetup(const std::filesystem::path& folder, const Setup& setup);

// The bytes of a file, empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// What Data.ini's bytes lack against a dataIni or dataIniUnchanged step, given the bytes it held
// before the game started; none when they match.
std::optional<std::string> dataIniMismatch(const Step& step, const std::string& bytes,
                                           const std::string& before);

} // namespace play
