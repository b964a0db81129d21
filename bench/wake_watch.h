#pragma once

#include "ui/round_clock.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace bench {

// Sees every wake-up of one RoundClock from outside. The clock's wake-up timer is a member of
// the clock, so its events are the ones whose receiver lies inside the clock object.
// The watch delivers such an event itself, reading the steady clock just before and just after,
// so the callback knows both ends of the wake-up and the clock's state after it.
class WakeWatch : public QObject {
  public:
    using OnWake =
        std::function<void(std::chrono::nanoseconds before, std::chrono::nanoseconds after)>;

    WakeWatch(const ui::RoundClock& clock, OnWake onWake);
    ~WakeWatch() override;

    long wakeUps() const { return wakeUps_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool isClockTimer(const QObject* object) const;

    const ui::RoundClock& clock_;
    OnWake onWake_;
    long wakeUps_ = 0;
};

} // namespace bench
