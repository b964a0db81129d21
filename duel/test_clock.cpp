#include "duel/test_clock.h"

#include <chrono>
#include <fstream>

namespace duel {

namespace {

using std::chrono::milliseconds;

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

} // namespace

TestClock::TestClock(std::filesystem::path file) : file_(std::move(file)) {}

Instant TestClock::now() {
    long long now = 0;
    if (std::ifstream(file_) >> now) {
        last_ = milliseconds(now);
    }
    return last_;
}

// Replaced whole, so that the test never reads half a number.
void TestClock::traceSignalDue(std::optional<Instant> due) {
    const std::string text =
        due ? std::to_string(std::chrono::ceil<milliseconds>(*due).count()) : std::string();
    if (traced_ == text) {
        return;
    }
    const std::filesystem::path signal = withSuffix(file_, ".signal");
    const std::filesystem::path part = withSuffix(signal, ".part");
    std::ofstream(part, std::ios::binary | std::ios::trunc) << text;
    std::error_code ignored;
    std::filesystem::rename(part, signal, ignored);
    traced_ = text;
}

} // namespace duel
