#pragma once

#include <optional>
#include <string>

namespace ui {

// A folder only this user can write to, for the single-copy guard's files outside the game
// folder: the user's runtime folder, else a folder of their own in the temporary folder. Nothing
// another user made there (a socket, a lock, a link) can stand in for the game's own. nullopt
// when neither is to be had: another user has taken the name, or the folder is not private.
std::optional<std::string> privateFolder();

} // namespace ui
