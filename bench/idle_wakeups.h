#pragma once

#include "bench/progress.h"
#include "bench/report.h"

namespace bench {

// Counts the round clocks' wake-ups and the window thread's CPU time between rounds, with a
// message box open between rounds, and during a round.
void measureIdleWakeUps(bool quick, Report& report, Progress& progress);

} // namespace bench
