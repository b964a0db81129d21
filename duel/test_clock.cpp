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

// Replaced whole, so that the other side never reads half a number. On Windows the replacement
// fails while the other side has the file open to read it: it is tried again, as the read ends
// at once, so that no instant written is lost.
void writeWhole(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path part = withSuffix(file, ".part");
    std::ofstream(part, std::ios::binary | std::ios::trunc) << text;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::error_code failed;
        std::filesystem::rename(part, file, failed);
        if (!failed) {
            return;
        }
        std::this_thread::sleep_for(milliseconds(1));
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
