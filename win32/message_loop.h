#pragma once

namespace win32 {

// Runs the program's windows until the last of them has closed; the quit's exit code.
int runMessageLoop();

// Runs the program's windows until done is set: the loop of a window that blocks the others.
// A quit that arrives meanwhile ends it and is handed on to the loop outside.
void runMessageLoopUntil(const bool& done);

} // namespace win32
