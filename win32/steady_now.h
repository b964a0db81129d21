#pragma once

#include "duel/round_clock.h"

#include <optional>

namespace win32 {

// The instant now on the steady clock the rules count in: the system's, or the test's clock
// that SETSUNA_TEST_CLOCK names (duel/test_clock.h).
duel::Instant steadyNow();

// Tells the test's clock when the running round's signal falls due; nothing without one.
void traceSignalDue(std::optional<duel::Instant> due);

} // namespace win32
