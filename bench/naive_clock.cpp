#include "bench/naive_clock.h"

#include "duel/round_clock.h"

#include <algorithm>

namespace bench {

NaiveClock::NaiveClock() {
    // The timer type is left at Qt's default, as a plain repeating timer would be.
    connect(&timer_, &QTimer::timeout, this, &NaiveClock::count);
}

void NaiveClock::start() {
    origin_ = std::chrono::steady_clock::now();
    timer_.start(duel::tickPeriod);
}

void NaiveClock::stop() {
    timer_.stop();
    finalError_ = error();
}

void NaiveClock::count() {
    ++ticks_;
    const std::int64_t difference = error();
    worstLost_ = std::min(worstLost_, difference);
    worstExtra_ = std::max(worstExtra_, difference);
}

std::int64_t NaiveClock::error() const {
    return ticks_ - duel::ticksDue(std::chrono::steady_clock::now() - origin_);
}

} // namespace bench
