#pragma once

#include <string>

namespace web {

// Checks an uploaded Data.ini, alone in its folder, by the load's own rule (duel::loadRefusal):
// true when the game would load it; otherwise the load's report is shown and the file must not
// be kept.
bool importLoads(const std::string& folder);

} // namespace web
