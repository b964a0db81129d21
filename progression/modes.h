/*
 * Tables the label and values that each difficulty mode sets.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace progression {

enum class Mode { easy, normal, hard };

struct ModeRow {
    Mode mode;
    std::string_view modeText; // shown in lblMode
    std::int16_t muzukasisa2;
    std::int16_t muzukasisa3;
    std::int16_t muzukasisa4;
    std::int16_t otetuki;
    std::int16_t modo;
};

constexpr ModeRow modeTable[] = {
    {Mode::easy, "mode: easy", 8, 7, 6, 5, 1},
    {Mode::normal, "mode: normal", 7, 6, 5, 4, 2},
    {Mode::hard, "mode: hard", 6, 5, 4, 3, 3},
};

// Indexes by enum value, so modeTable's rows must stay in Mode's order: hard is 2, the third row.
constexpr const ModeRow& modeRow(Mode mode) {
    return modeTable[static_cast<int>(mode)];
}

} // namespace progression
