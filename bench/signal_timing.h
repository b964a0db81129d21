#pragma once

#include "bench/progress.h"
#include "bench/report.h"

#include <chrono>

namespace bench {

// Runs first rounds of the real main window on the real clock, for about the given time, and
// measures when the signal's big tick comes and when the signal picture is first shown.
void measureSignalTiming(std::chrono::seconds budget, bool quick, Report& report,
                         Progress& progress);

} // namespace bench
