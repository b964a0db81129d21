#pragma once

#include "duel/round_clock.h"

#include <chrono>

namespace win32 {

// The instant now on the steady clock the rules count in.
inline duel::Instant steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace win32
