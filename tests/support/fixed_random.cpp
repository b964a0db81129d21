/*
 * Turns planned signal times into random numbers.
 */
#include "tests/support/fixed_random.h"

namespace testing_support {

double FixedRandom::next() {
    std::int16_t signal = 5;
    if (!signalTimes.empty()) {
        signal = signalTimes.front();
        signalTimes.pop_front();
    }
    // Planned times run from 3 to 8: 3 gives 0.5 / 6 = 0.083, 8 gives 5.5 / 6 = 0.917.
    return (signal - 3 + 0.5) / 6.0;
}

} // namespace testing_support
