#pragma once

#include <cstdint>
#include <limits>

namespace duel {

// Counts are signed 16-bit as the game stores them. They stop at the top instead of wrapping:
// a wrapped streak or counter would be a plainly wrong result, and the old overflow ended the
// program with the run's statistics unsaved.
constexpr std::int16_t plusOne(std::int16_t value) {
    return value == std::numeric_limits<std::int16_t>::max() ? value
                                                             : static_cast<std::int16_t>(value + 1);
}

} // namespace duel
