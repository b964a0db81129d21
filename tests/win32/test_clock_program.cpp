#include "duel/test_clock.h"
#include "win32/steady_now.h"

#include <chrono>
#include <cstdlib>

namespace win32 {

namespace {

// The test build's clock: the still clock of a test that SETSUNA_TEST_CLOCK names
// (duel/test_clock.h), the system's without it.
std::optional<duel::TestClock>& testClock() {
    static std::optional<duel::TestClock> clock = []() -> std::optional<duel::TestClock> {
        const wchar_t* file = _wgetenv(L"SETSUNA_TEST_CLOCK");
        if (file == nullptr || *file == L'\0') {
            return std::nullopt;
        }
        return duel::TestClock(file);
    }();
    return clock;
}

} // namespace

duel::Instant steadyNow() {
    if (std::optional<duel::TestClock>& test = testClock()) {
        return test->now();
    }
    return std::chrono::steady_clock::now().time_since_epoch();
}

void traceSignalDue(std::optional<duel::Instant> due) {
    if (std::optional<duel::TestClock>& test = testClock()) {
        test->traceSignalDue(due);
    }
}

} // namespace win32
