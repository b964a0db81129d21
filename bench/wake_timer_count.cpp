/*
 * Counts timer wake-ups with an event filter on the application object, which sees the events of
 * its main thread's objects before they are delivered and lets them through. The application must
 * exist from before the counter is made until after it is destroyed.
 */
#include "bench/wake_timer_count.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bench {

namespace {

// The kernel names what a descriptor refers to in /proc/self/fd.
bool isTimerFd(qintptr fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[64];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    // readlink adds no terminating zero and returns -1 on failure, so the length is checked first
    // and bounds the view.
    return length > 0 &&
           std::string_view(target, static_cast<std::size_t>(length)) == "anon_inode:[timerfd]";
}

} // namespace

WakeTimerCount::WakeTimerCount() {
    QCoreApplication::instance()->installEventFilter(this);
}

WakeTimerCount::~WakeTimerCount() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WakeTimerCount::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::SockAct) {
        const auto* notifier = qobject_cast<const QSocketNotifier*>(watched);
        // The cast gives null for other receivers, and the && then skips the descriptor lookup.
        wakeUps_ += notifier && isTimerFd(notifier->socket());
    }
    return false;
}

} // namespace bench
