#pragma once

#include "forms/menu.h"

#include <optional>
#include <span>
#include <windows.h>

namespace win32 {

// The menu bar built from the table, each entry's item id telling its command.
HMENU buildMenuBar(std::span<const forms::MenuEntry> entries);

// The command of a menu item id from buildMenuBar; none for any other id.
std::optional<forms::Command> menuCommand(WORD itemId);

} // namespace win32
