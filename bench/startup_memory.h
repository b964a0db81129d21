#pragma once

#include "bench/progress.h"
#include "bench/report.h"

namespace bench {

// Start-up time to the window shown and peak resident memory of the game's start against a
// minimal Qt 6 window, each the median of several runs in child processes.
void measureStartUpAndMemory(bool quick, Report& report, Progress& progress);

} // namespace bench
