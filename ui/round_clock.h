#pragma once

#include "ui/wake_timer.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>

namespace ui {

// A steady clock's reading.
using SteadyNow = std::function<std::chrono::nanoseconds()>;
SteadyNow steadyNow();

// One of the main window's two clocks. The tick number is derived from the steady clock, not
// from counting timer events; a single-shot precise timer (ui/wake_timer.h) wakes at the next tick
// boundary, and every wake-up runs the steps of every tick due by then. While off it never wakes.
class RoundClock : public QObject {
    Q_OBJECT
  public:
    RoundClock(SteadyNow now, std::function<void()> tickStep, QObject* parent = nullptr);

    // Switching on starts counting from now; switching off forgets the count.
    void setOn(bool on);
    bool isOn() const { return on_; }

    // Runs the steps of every tick due by now. The press calls this before it judges, so a
    // press is judged at the count of the instant it was made.
    void catchUp();

    std::int64_t ticksRun() const { return ticksRun_; }
    // The steady-clock instant the ticks are counted from, set when the clock is switched on.
    std::chrono::nanoseconds origin() const { return origin_; }

  private:
    void scheduleNextWake();

    SteadyNow now_;
    std::function<void()> tickStep_;
    WakeTimer wake_;
    bool on_ = false;
    std::chrono::nanoseconds origin_{};
    std::int64_t ticksRun_ = 0;
};

} // namespace ui
