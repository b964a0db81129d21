#pragma once

#include "stats/counters.h"

#include <string>
#include <string_view>
#include <vector>

namespace stats {

// A text that the statistics window shows in one of its controls.
struct ControlText {
    std::string_view control; // the control's name in frmData (forms/stats_form.h)
    std::string text;         // UTF-8
};

// What frmData shows for these counters when it loads: each value label's counter in decimal
// and the greeting, in the order the window fills them. Every front end fills the window from
// this, once: the window is never refreshed while it stays open.
std::vector<ControlText> statisticsWindowTexts(const Counters& counters);

} // namespace stats
