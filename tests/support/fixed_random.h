#pragma once

#include "duel/random_source.h"

#include <cstdint>
#include <deque>

namespace testing_support {

// Hands out planned signal times: each draw gives the middle of the band of r that the
// signal-time draw turns into the next planned one.
class FixedRandom : public duel::RandomSource {
  public:
    std::deque<std::int16_t> signalTimes; // consumed one per draw; 5 when empty
    double next() override;
};

} // namespace testing_support
