#pragma once

#include "duel/round_clock.h"

#include <functional>

namespace ui {

// A steady clock's reading; tests hand in their own.
using SteadyNow = std::function<duel::Instant()>;

inline SteadyNow steadyNow() {
    return [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

} // namespace ui
