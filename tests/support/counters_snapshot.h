#pragma once

#include "stats/counters.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Every value differs, so a value in the wrong row shows. saikouti differs from konkaisaikou:
// the best-score row must show this run's best.
inline stats::Counters snapshot() {
    stats::Counters counters;
    counters.saikouti = 42;
    counters.asondakazu = 15;
    counters.kazu = {20, 19, 18, 17, 16, 14, 13, 12, 11, 32767};
    counters.sikirikazu = 321;
    counters.konkaisaikou = 3;
    return counters;
}

// What the statistics window shows for snapshot(), in the order it fills its labels.
inline const std::vector<std::pair<std::string, std::string>> snapshotTexts{
    {"lblAsondakazu", "15"},  {"lblKazu(0)", "20"},
    {"lblKazu(1)", "19"},     {"lblKazu(2)", "18"},
    {"lblKazu(3)", "17"},     {"lblKazu(4)", "16"},
    {"lblKazu(5)", "14"},     {"lblKazu(6)", "13"},
    {"lblKazu(7)", "12"},     {"lblKazu(8)", "11"},
    {"lblKazu(9)", "32767"},  {"lblMax", "3"},
    {"lblSikirikazu", "321"}, {"lblHitokoto", "今日の調子はいかがですか？"},
};

} // namespace testing_support
