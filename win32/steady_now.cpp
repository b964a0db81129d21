/*
 * Gives instants as time since the steady clock's epoch, never running backwards.
 */
#include "win32/steady_now.h"

#include <chrono>

namespace win32 {

duel::Instant steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void traceSignalDue(std::optional<duel::Instant>) {}

} // namespace win32
