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

// Replaced whole, so that the other side never reads half a number.
void writeWhole(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path part = withSuffix(file, ".part");
    std::ofstream(part, std::ios::binary | std::ios::trunc) << text;
    std::error_code ignored;
    std::filesystem::rename(part, file, ignored);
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
