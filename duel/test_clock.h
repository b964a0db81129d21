#pragma once

#include "duel/round_clock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace duel {

// A clock a test moves, for the tests that drive a built program from outside: the instants are
// the milliseconds the test writes into a file, and the instant the running round's signal falls
// due is written back into the file's name with ".signal" added (empty while none is awaited).
// The test then puts its presses before or after the signal instead of racing the machine.
// A front end uses one only when the environment's SETSUNA_TEST_CLOCK names the file; the rules
// are those of the shipped game either way: they count ticks of whatever instants the front end
// hands in, and the draw stays random.
class TestClock {
  public:
    explicit TestClock(std::filesystem::path file);

    // The instant written last; while the test replaces the file, the one read before.
    Instant now();
    void traceSignalDue(std::optional<Instant> due);

  private:
    std::filesystem::path file_;
    Instant last_{};
    std::optional<std::string> traced_{};
};

} // namespace duel
