#pragma once

#include "forms/form.h"
#include "stats/counters.h"

#include <string>
#include <string_view>
#include <vector>

namespace stats {

// What frmData shows for these counters when it loads: each value label's counter in decimal
// and the greeting, in the order the window fills them. Every front end fills the window from
// this, once: the window is never refreshed while it stays open.
std::vector<forms::ControlText> statisticsWindowTexts(const Counters& counters);

} // namespace stats
