#pragma once

#include "duel/round_clock.h"

#include <optional>

namespace win32 {

// The clock the program's rounds count in. The library's definitions (win32/steady_now.cpp) are
// the system's steady clock; the test build of the program links its own ahead of the library
// (tests/win32/test_clock_program.cpp), so the shipped program carries no other clock.

// The instant now on the steady clock the rules count in.
duel::Instant steadyNow();

// Tells the clock when the running round's signal falls due: the system's needs no word of it,
// the test's writes it beside its file for the test to read.
void traceSignalDue(std::optional<duel::Instant> due);

} // namespace win32
