#pragma once

#include <array>
#include <cstdint>

namespace duel {

// The lifetime statistics of module ini, plus this run's best streak.
struct Counters {
    std::int16_t saikouti = 0;   // best streak ever
    std::int16_t asondakazu = 0; // times played, raised at each close of the main window
    // kazu[i]: times the streak reached 10 * (i + 1); jyuukazu is kazu[0], hyakukazu kazu[9]
    std::array<std::int16_t, 10> kazu{};
    std::int16_t sikirikazu = 0;   // false starts ever
    std::int16_t konkaisaikou = 0; // best streak in this run of the program, never stored
};

} // namespace duel
