#include "ui/round_clock.h"

#include "duel/tick_schedule.h"

namespace ui {

SteadyNow steadyNow() {
    return [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

RoundClock::RoundClock(SteadyNow now, std::function<void()> tickStep, QObject* parent)
    : QObject(parent), now_(std::move(now)), tickStep_(std::move(tickStep)),
      wake_([this] { catchUp(); }) {}

void RoundClock::setOn(bool on) {
    on_ = on;
    wake_.stop();
    if (on) {
        origin_ = now_();
        ticksRun_ = 0;
        scheduleNextWake();
    }
}

void RoundClock::catchUp() {
    const std::int64_t due = duel::ticksDue(now_() - origin_);
    // A tick step may switch this clock off (or end the program); stop at once when it does.
    while (on_ && ticksRun_ < due) {
        ++ticksRun_;
        tickStep_();
    }
    if (on_) {
        scheduleNextWake();
    }
}

void RoundClock::scheduleNextWake() {
    wake_.start(origin_ + duel::dueTimeOfTick(ticksRun_ + 1) - now_());
}

} // namespace ui
