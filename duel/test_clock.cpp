#include "duel/test_clock.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace duel {

namespace {

using std::chrono::milliseconds;

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

// Replaced whole, so that the other side never reads half a number. Windows refuses the replace
// (access denied) while the other side has the file open for reading, which it does for a moment
// at a time: the replace is tried again until it takes, since a move of the clock or a signal
// instant lost would leave the two sides apart. Any other failure (the folder gone) gives up.
void writeWhole(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path part = withSuffix(file, ".part");
    std::ofstream(part, std::ios::binary | std::ios::trunc) << text;
    std::error_code error;
    std::filesystem::rename(part, file, error);
    while (error == std::errc::permission_denied) {
        std::this_thread::sleep_for(milliseconds(1));
        std::filesystem::rename(part, file, error);
    }
}

std::optional<Instant> readInstant(const std::filesystem::path& file) {
    long long instant = 0;
    if (std::ifstream(file) >> instant) {
        return milliseconds(instant);
    }
    return std::nullopt;
}

} // namespace

TestClock::TestClock(std::filesystem::path file) : file_(std::move(file)) {}

Instant TestClock::now() {
    last_ = readInstant(file_).value_or(last_);
    return last_;
}

void TestClock::traceSignalDue(std::optional<Instant> due) {
    const std::string text =
        due ? std::to_string(std::chrono::ceil<milliseconds>(*due).count()) : std::string();
    if (traced_ != text) {
        writeWhole(withSuffix(file_, ".signal"), text);
        traced_ = text;
    }
}

void TestClock::set(Instant now) {
    writeWhole(file_, std::to_string(std::chrono::ceil<milliseconds>(now).count()));
    last_ = now;
}

std::optional<Instant> TestClock::signalDue() const {
    return readInstant(withSuffix(file_, ".signal"));
}

} // namespace duel
