#pragma once

#include "bench/progress.h"
#include "bench/report.h"

#include <chrono>
#include <string>
#include <vector>

namespace bench {

inline constexpr int tickScenarioCount = 4;
inline const std::string tickSection = "Tick accuracy of Form1's round (real clock, 55 ms period)";

struct LatenessGoal {
    std::string scenario; // as the table names it
    double p99Ms;         // 0: no goal
};

// Runs a round of the real main window and, beside it, a naive repeating-timer clock for the
// given length in each load scenario: idle, every core busy, twice oversubscribed, the window's
// thread stalled. Returns each scenario's goal on lateness, for the plot.
std::vector<LatenessGoal> measureTickAccuracy(std::chrono::seconds length, Report& report,
                                              Progress& progress);

} // namespace bench
