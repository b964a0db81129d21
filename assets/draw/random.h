#pragma once

#include <cstdint>

namespace art {

// A fixed-seed generator, so the pictures come out the same on every build.
class Random {
  public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    // A number in [low, high).
    double between(double low, double high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * (state >> 8) / static_cast<double>(1u << 24);
    }

  private:
    std::uint32_t state;
};

} // namespace art
