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
// Only the test build of a program reads one (from the file the environment's SETSUNA_TEST_CLOCK
// names, the system's clock without it); the shipped programs carry none of it. The rules are
// those of the shipped game either way: they count ticks of whatever instants the front end
// hands in, and the draw stays random.
class TestClock {
  public:
    explicit TestClock(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // The game's side: the instant written last (while the test replaces the file, the one read
    // before), and the signal's instant written back.
    Instant now();
    void traceSignalDue(std::optional<Instant> due);

    // The test's side: moving the clock, and reading the signal's instant back.
    void set(Instant now);
    std::optional<Instant> signalDue() const;

  private:
    std::filesystem::path file_;
    Instant last_{};
    std::optional<std::string> traced_{};
};

} // namespace duel
