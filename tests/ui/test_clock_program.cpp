#include "duel/test_clock.h"
#include "ui/game_clock.h"

#include <cstdlib>
#include <memory>

namespace ui {

// The test build's clock: the still clock of a test that SETSUNA_TEST_CLOCK names
// (duel/test_clock.h), the system's without it. The program's tests only need it to stand
// before the signal.
SteadyNow gameClock() {
    const char* file = std::getenv("SETSUNA_TEST_CLOCK");
    if (file == nullptr || *file == '\0') {
        return steadyNow();
    }
    return [clock = std::make_shared<duel::TestClock>(file)] { return clock->now(); };
}

} // namespace ui
