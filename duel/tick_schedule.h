#pragma once

#include <chrono>
#include <cstdint>

namespace duel {

// The clocks ask for 5 ms, but the platform's clock ticks every 55 ms; every reaction window is
// a number of ticks, so this period sets the game's difficulty.
constexpr std::chrono::milliseconds tickPeriod{55};

// Ticks are counted against a steady clock, never by counting timer events, so a late or
// merged wake-up loses no tick and the count never drifts.
constexpr std::int64_t ticksDue(std::chrono::nanoseconds sinceStart) {
    return sinceStart.count() < 0 ? 0 : sinceStart / tickPeriod;
}

// The instant tick number n falls due, counted from the clock's start.
constexpr std::chrono::nanoseconds dueTimeOfTick(std::int64_t n) {
    return tickPeriod * n;
}

} // namespace duel
