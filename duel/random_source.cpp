/*
 * Turns a random number into a signal time, and supplies such numbers from a generator seeded anew
 * by the clock.
 */
#include "duel/random_source.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace duel {

double ClockSeededRandom::next() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The clock count's upper bits are folded in, as the generator keeps only 32 bits of the seed.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::int16_t signalTimeDraw(RandomSource& random) {
    // Clamped so that a source returning exactly 1 cannot give 9.
    const int whole = std::clamp(static_cast<int>(random.next() * 6), 0, 5);
    return static_cast<std::int16_t>(whole + 3);
}

} // namespace duel
