#pragma once

#include <string>

namespace web {

// Checks an uploaded Data.ini, alone in its folder, with the statistics load that the game runs
// at its start: true when the game would load it; otherwise the load's own report is shown and
// the file must not be kept.
bool importLoads(const std::string& folder);

} // namespace web
