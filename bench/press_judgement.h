#pragma once

#include "bench/progress.h"
#include "bench/report.h"

namespace bench {

// Presses "見切ったぁ！" of the real main window at known instants of a clock the bench holds,
// at every small count of the signal's big tick and at its edges, and compares the counts and
// the outcome of each press with those a perfect clock gives at that instant.
void measurePressJudgement(bool quick, Report& report, Progress& progress);

} // namespace bench
