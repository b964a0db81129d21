#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace play {

// The game's clock as the driver moves it (the game's SETSUNA_TEST_CLOCK, win32/steady_now.h):
// it stands still until the driver sets it, so the driver puts its presses before or after the
// signal as the scenario says, however busy the machine is.
class TestClock {
  public:
    // The clock starts standing at `start`.
    TestClock(std::filesystem::path file, std::chrono::milliseconds start);

    const std::filesystem::path& file() const { return file_; }
    std::chrono::milliseconds now() const { return now_; }
    void set(std::chrono::milliseconds now);
    // The instant the game says its running round's signal falls due, when that is still to
    // come on this clock.
    std::optional<std::chrono::milliseconds> signalToCome() const;

  private:
    std::filesystem::path file_;
    std::chrono::milliseconds now_;
};

} // namespace play
