#include "win32/wake_timer.h"

#include <chrono>
#include <timeapi.h>

namespace win32 {

namespace {

// Missing from mingw-w64's headers; Windows 10 1803 and later know it.
constexpr DWORD highResolutionTimer = 0x2;

HANDLE highResolutionWaitableTimer() {
    return CreateWaitableTimerExW(nullptr, nullptr, highResolutionTimer, TIMER_ALL_ACCESS);
}

// Waitable timers count in units of 100 ns; a negative due time is relative to now.
LARGE_INTEGER dueIn(std::chrono::nanoseconds span) {
    const auto units = (span.count() + 99) / 100;
    LARGE_INTEGER due;
    due.QuadPart = -(units > 0 ? units : 1);
    return due;
}

} // namespace

WakeTimer::WakeTimer(HWND target, UINT message)
    : timer_(highResolutionWaitableTimer()), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      highResolution_(timer_ != nullptr) {
    if (!timer_) {
        timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    }
    waiter_ = std::thread([this, target, message] { wait(target, message); });
}

WakeTimer::~WakeTimer() {
    arm(std::nullopt);
    SetEvent(stop_);
    waiter_.join();
    CloseHandle(stop_);
    CloseHandle(timer_);
}

void WakeTimer::arm(std::optional<duel::Instant> at) {
    holdFineTimerPeriod(at.has_value());
    if (!at) {
        CancelWaitableTimer(timer_);
        return;
    }
    const LARGE_INTEGER due = dueIn(*at - steadyNow());
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

void WakeTimer::wait(HWND target, UINT message) {
    const HANDLE handles[] = {stop_, timer_};
    while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        PostMessageW(target, message, 0, 0);
    }
}

// A plain waitable timer keeps to the system's timer period, 15.6 ms unless some program asks
// for finer; a round asks for 1 ms while it runs and gives it back between rounds.
void WakeTimer::holdFineTimerPeriod(bool hold) {
    if (highResolution_ || hold == holdsFinePeriod_) {
        return;
    }
    if (hold) {
        timeBeginPeriod(1);
    } else {
        timeEndPeriod(1);
    }
    holdsFinePeriod_ = hold;
}

} // namespace win32
