/*
 * Picks one clock's timer events out of all the application's events, delivers them itself and
 * reports the time just before and after each. The application must exist for as long as the watch
 * does.
 */
#include "bench/wake_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>

namespace bench {

WakeWatch::WakeWatch(const ui::RoundClock& clock, OnWake onWake)
    : clock_(clock), onWake_(std::move(onWake)) {
    QCoreApplication::instance()->installEventFilter(this);
}

WakeWatch::~WakeWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WakeWatch::isClockTimer(const QObject* object) const {
    const auto* begin = reinterpret_cast<const char*>(&clock_);
    const auto* at = reinterpret_cast<const char*>(object);
    // The clock's own address lies in the range as well, so it is excluded by name; the end is
    // exclusive.
    return object != &clock_ && at >= begin && at < begin + sizeof(ui::RoundClock);
}

// The clock wakes through a timerfd's notifier, or a QTimer where there is none.
bool WakeWatch::eventFilter(QObject* watched, QEvent* event) {
    const bool wake = (event->type() == QEvent::SockAct &&
                       qobject_cast<const QSocketNotifier*>(watched) != nullptr) ||
                      (event->type() == QEvent::Timer && qobject_cast<const QTimer*>(watched));
    if (!wake || !isClockTimer(watched)) {
        return false;
    }
    ++wakeUps_;
    const auto before = std::chrono::steady_clock::now().time_since_epoch();
    // Calling event directly does not pass through the filters again, so this cannot recurse.
    watched->event(event);
    const auto after = std::chrono::steady_clock::now().time_since_epoch();
    if (onWake_) {
        onWake_(before, after);
    }
    // The event has already been delivered; returning false would make Qt deliver it a second time
    // and run the wake-up twice.
    return true;
}

} // namespace bench
