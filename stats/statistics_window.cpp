/*
 * Turns a set of counters into texts for the form's labels: each row of forms::frmDataValues names
 * a control and a statistic, and textOf finds the text for that statistic.
 */
#include "stats/statistics_window.h"

#include "forms/stats_form.h"
#include "stats/greeting.h"

#include <algorithm>

namespace stats {

namespace {

// textOf uses milestone as an index into kazu without a check, so a bad row must fail the build.
// Rows that show another statistic are held to the same range, though their milestone goes unused.
static_assert(std::ranges::all_of(forms::frmDataValues, [](const forms::StatisticLabel& label) {
    return label.milestone >= 0 && label.milestone < static_cast<int>(Counters{}.kazu.size());
}));

std::string textOf(const forms::StatisticLabel& label, const Counters& counters) {
    switch (label.shows) {
    case forms::Statistic::asondakazu:
        return std::to_string(counters.asondakazu);
    case forms::Statistic::kazu:
        return std::to_string(counters.kazu[static_cast<std::size_t>(label.milestone)]);
    case forms::Statistic::konkaisaikou:
        return std::to_string(counters.konkaisaikou);
    case forms::Statistic::sikirikazu:
        return std::to_string(counters.sikirikazu);
    case forms::Statistic::greeting:
        break;
    }
    return greeting(counters.asondakazu);
}

} // namespace

std::vector<forms::ControlText> statisticsWindowTexts(const Counters& counters) {
    std::vector<forms::ControlText> texts;
    for (const forms::StatisticLabel& label : forms::frmDataValues)
        texts.push_back({label.control, textOf(label, counters)});
    return texts;
}

} // namespace stats
