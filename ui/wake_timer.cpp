/*
 * Runs a callback after a wait, through whichever of two timers the constructor could set up. A
 * set notifier_ marks the timerfd as the one in use, and arm and disarm go by it; arming again
 * replaces the pending wait.
 */
#include "ui/wake_timer.h"

#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace ui {

WakeTimer::WakeTimer(std::function<void()> onWake) : onWake_(std::move(onWake)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onWake_(); });
#ifdef Q_OS_LINUX
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        notifier_.emplace(timerFd_, QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] {
            std::uint64_t expirations = 0;
            // Arming again or disarming clears an unread expiry, so a late notification finds
            // nothing to read and does not call onWake_.
            if (read(timerFd_, &expirations, sizeof expirations) == sizeof expirations) {
                onWake_();
            }
        });
    }
#endif
}

WakeTimer::~WakeTimer() {
    // The notifier goes first, so that it never watches a closed descriptor.
    notifier_.reset();
#ifdef Q_OS_LINUX
    if (timerFd_ >= 0) {
        close(timerFd_);
    }
#endif
}

void WakeTimer::arm(std::chrono::nanoseconds wait) {
#ifdef Q_OS_LINUX
    if (notifier_) {
        // A zero time would disarm the timer instead of waking at once.
        const auto ns = std::max<std::int64_t>(wait.count(), 1);
        itimerspec due{};
        // tv_nsec must stay below a billion: 1'500'000'000 ns becomes 1 s and 500'000'000 ns.
        due.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        due.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
        timerfd_settime(timerFd_, 0, &due, nullptr);
        return;
    }
#endif
    // Rounding down would set the timer short: 1.2 ms becomes 2 ms, and a negative wait becomes 0.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait);
    timer_.start(std::max(ms, std::chrono::milliseconds(0)));
}

void WakeTimer::disarm() {
#ifdef Q_OS_LINUX
    if (notifier_) {
        const itimerspec disarmed{};
        timerfd_settime(timerFd_, 0, &disarmed, nullptr);
        return;
    }
#endif
    timer_.stop();
}

} // namespace ui
