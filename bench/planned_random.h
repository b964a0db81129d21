#pragma once

#include "duel/random_source.h"

namespace bench {

// A random source whose draws give the signal time the bench asks for.
class PlannedRandom final : public duel::RandomSource {
  public:
    // The middle of the band of r that the draw turns into signalTime (3 to 8).
    void setSignalTime(int signalTime) { r_ = (signalTime - 3 + 0.5) / 6.0; }
    double next() override { return r_; }

  private:
    double r_ = 0.5 / 6.0;
};

} // namespace bench
