#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace duel {

// An instant on the front end's steady clock, as a span since that clock's epoch.
using Instant = std::chrono::nanoseconds;

// The clocks ask for 5 ms, but the platform's clock ticks every 55 ms; every reaction window is
// a number of ticks, so this period sets the game's difficulty.
constexpr std::chrono::milliseconds tickPeriod{55};

// Ticks are counted against the instants handed in, never by counting wake-ups, so a late or
// merged wake-up loses no tick and the count never drifts.
constexpr std::int64_t ticksDue(std::chrono::nanoseconds sinceStart) {
    return sinceStart.count() < 0 ? 0 : sinceStart / tickPeriod;
}

// The instant tick number n falls due, counted from the clock's start.
constexpr std::chrono::nanoseconds dueTimeOfTick(std::int64_t n) {
    return tickPeriod * n;
}

// One of the main window's two clocks (Timer1, Timer2): on or off, and the ticks it has run
// since it was switched on.
class RoundClock {
  public:
    // Switching on starts counting from now; switching off forgets the count.
    void switchOn(Instant now) {
        on_ = true;
        origin_ = now;
        ticksRun_ = 0;
    }
    void switchOff() { on_ = false; }

    bool isOn() const { return on_; }
    Instant origin() const { return origin_; }
    std::int64_t ticksRun() const { return ticksRun_; }

    // True while a tick due by now has not run yet; counts it as run.
    bool takeDueTick(Instant now) {
        if (!on_ || ticksRun_ >= ticksDue(now - origin_)) {
            return false;
        }
        ++ticksRun_;
        return true;
    }
    // When the next tick falls due; none while off.
    std::optional<Instant> nextTick() const {
        if (!on_) {
            return std::nullopt;
        }
        return origin_ + dueTimeOfTick(ticksRun_ + 1);
    }

  private:
    bool on_ = false;
    Instant origin_{};
    std::int64_t ticksRun_ = 0;
};

} // namespace duel
