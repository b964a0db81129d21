#pragma once

#include "bench/report.h"
#include "bench/tick_accuracy.h"

#include <string>
#include <vector>

namespace bench {

// Renders the tick lateness of every tick-accuracy scenario to tick-lateness.png in folder
// with gnuplot, each with its goal; returns a line saying where the plot is, or why there is none.
std::string plotTickLateness(const Report& report, const std::string& section,
                             const std::vector<LatenessGoal>& goals, const std::string& folder);

} // namespace bench
