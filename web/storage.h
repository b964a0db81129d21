#pragma once

#include <string>

namespace web {

// The program folder in the page: the pictures in memory, fetched from the site at every start,
// and Data.ini a link into a folder that the browser's storage keeps. A player's first start
// gets the starting Data.ini; a stored one is never replaced.
void prepareProgramFolder(const std::string& folder);

// Writes the stored folder's changes to the browser's storage; after every save.
void keepStoredFiles();

} // namespace web
