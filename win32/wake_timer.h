#pragma once

#include "duel/round_clock.h"
#include "win32/steady_now.h"

#include <optional>
#include <thread>
#include <windows.h>

namespace win32 {

// A one-shot wake-up, precise to about a millisecond: a waitable timer (high-resolution where
// Windows has it) waited for by a small thread, which posts `message` to `target` when it fires.
// Posted messages are dispatched by every modal loop too (message boxes, open menus, the story
// window's loop), so wake-ups go on while any of them is up. Between rounds it is off: the
// thread then waits without waking.
class WakeTimer {
  public:
    WakeTimer(HWND target, UINT message);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // Arms the wake-up for the instant, or switches it off on none.
    void arm(std::optional<duel::Instant> at);

  private:
    void wait(HWND target, UINT message);
    void holdFineTimerPeriod(bool hold);

    HANDLE timer_;
    HANDLE stop_;
    bool highResolution_;
    bool holdsFinePeriod_ = false;
    std::thread waiter_;
};

} // namespace win32
