#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace ui {

// Wakes the window's thread once, at or after a given wait, never before it. On Linux a
// timerfd armed to the nanosecond and watched by the event loop; elsewhere (or when no timerfd
// can be had) a precise QTimer, whose waits are whole milliseconds rounded up.
class WakeTimer {
  public:
    explicit WakeTimer(std::function<void()> onWake);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    void arm(std::chrono::nanoseconds wait);
    void disarm();

  private:
    std::function<void()> onWake_;
    QTimer timer_;
    int timerFd_ = -1;
    std::optional<QSocketNotifier> notifier_;
};

} // namespace ui
