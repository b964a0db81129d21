#pragma once

#include "duel/tick_schedule.h"
#include "ui/round_clock.h"

#include <chrono>

namespace bench {

// The instant a clock that is on counts its ticks from, read back from when its next tick is due.
inline std::chrono::nanoseconds origin(const ui::RoundClock& clock) {
    return clock.nextDue() - duel::dueTimeOfTick(clock.ticksRun() + 1);
}

} // namespace bench
