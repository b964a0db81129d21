/*
 * Shows which phase is running and for how long. The measuring thread sets the phase in begin(),
 * and on a terminal a second thread reads it about four times a second, with the mutex guarding
 * what they share.
 */
#include "bench/progress.h"

#include <cstdio>
#include <unistd.h>

namespace bench {

Progress::Progress(int phases) : phases_(phases), terminal_(isatty(STDERR_FILENO) == 1) {
    if (terminal_) {
        thread_ = std::jthread([this](std::stop_token stop) { redraw(stop); });
    }
}

Progress::~Progress() {
    if (terminal_) {
        // Joining here, before the line is erased, keeps a last redraw from bringing it back.
        thread_.request_stop();
        thread_.join();
        std::fputs("\r\033[K", stderr);
    }
}

void Progress::begin(const std::string& phase, std::chrono::seconds expected) {
    std::lock_guard lock(mutex_);
    ++current_;
    phase_ = phase;
    expected_ = expected;
    started_ = std::chrono::steady_clock::now();
    if (!terminal_) {
        std::fprintf(stderr, "[%d/%d] %s (about %lld s)\n", current_, phases_, phase_.c_str(),
                     static_cast<long long>(expected_.count()));
    }
}

// Reads what begin() writes, so the caller must hold the mutex, as redraw() does.
std::string Progress::line() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - started_);
    return "[" + std::to_string(current_) + "/" + std::to_string(phases_) + "] " + phase_ + "  " +
           std::to_string(elapsed.count()) + " s of about " + std::to_string(expected_.count()) +
           " s";
}

void Progress::redraw(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // The predicate is never true, so the wait ends after 250 ms or at once on a stop request,
        // and the destructor is not held up. The mutex is free meanwhile, which lets begin() in.
        wake_.wait_for(lock, stop, std::chrono::milliseconds(250), [] { return false; });
        // Before the first begin() there is no phase to show.
        if (!stop.stop_requested() && current_ > 0) {
            std::fprintf(stderr, "\r\033[K%s", line().c_str());
            std::fflush(stderr);
        }
    }
}

} // namespace bench
