/*
 * Shares a clock through files: the time goes out as a decimal count of milliseconds, and the next
 * signal's time comes back from a file beside it. Construction removes an old signal file before
 * it sets the first time.
 */
#include "tests/play/win32/test_clock.h"

#include <fstream>
#include <string>
#include <windows.h>

namespace play {

TestClock::TestClock(std::filesystem::path file, std::chrono::milliseconds start)
    : file_(std::move(file)), now_(start) {
    std::filesystem::path signal = file_;
    signal += L".signal";
    std::filesystem::remove(signal);
    set(start);
}

// Replaced whole, so that the game never reads half a number.
void TestClock::set(std::chrono::milliseconds now) {
    std::filesystem::path part = file_;
    part += L".part";
    std::ofstream(part, std::ios::binary | std::ios::trunc) << now.count();
    MoveFileExW(part.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING);
    now_ = now;
}

std::optional<std::chrono::milliseconds> TestClock::signalToCome() const {
    std::filesystem::path signal = file_;
    signal += L".signal";
    long long due = 0;
    // With the clock at 5000, a signal at 5000 gives nothing and one at 5001 is returned.
    if (std::ifstream(signal) >> due && std::chrono::milliseconds(due) > now_) {
        return std::chrono::milliseconds(due);
    }
    return std::nullopt;
}

} // namespace play
