#pragma once

#include "stats/profile_file.h"

#include <string>

namespace web {

// The program folder in the page: the pictures in memory, fetched from the site at every start,
// and Data.ini a link into the stored folder, which the browser's storage keeps. A player's first
// start gets the starting Data.ini; a stored one is never replaced, nor one the storage failed to
// give (the start then finds no Data.ini and says so).
void prepareProgramFolder(const std::string& folder, const std::string& stored);

// Writes the stored folder to the browser's storage; after every save. Saved once it is kept.
stats::SaveResult keepStoredFiles();

} // namespace web
