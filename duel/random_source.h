#pragma once

#include <cstdint>

namespace duel {

// A uniform number r with 0 <= r < 1. The real source reseeds from the clock before each draw;
// tests hand in fixed values.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class ClockSeededRandom final : public RandomSource {
  public:
    double next() override;
};

// The signal time in big ticks: the whole part of r * 6, plus 3, so 3 to 8.
std::int16_t signalTimeDraw(RandomSource& random);

} // namespace duel
