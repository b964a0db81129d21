#pragma once

namespace win32 {

// The Windows game from its start to its end: the main window's start-up, then the program's
// windows until the last has closed. The exit code.
int runGame();

} // namespace win32
