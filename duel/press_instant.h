#pragma once

#include "duel/round_clock.h"

#include <optional>

namespace duel {

// A press of "勝負！" or "見切ったぁ！" as a front end hands it in. Its instant is when the input
// went down, on the steady clock that every event's instant is read on. Where the toolkit stamps
// its input on that clock (the page), the stamp says it best, as it leaves out the time the
// event waited for its handler. Where it stamps it on another clock or not at all (Qt, Win32),
// the instant is the steady clock read as the input reaches the button, before the button draws
// itself down; a click, which acts on its release ("勝負！"), is read in its handler.
class Press {
  public:
    // Read as the input reached the button; a toolkit stamp on the steady clock too, if any.
    // Implicit: a press with no stamp is just that reading.
    Press(Instant reached) : reached_(reached) {}
    Press(Instant reached, Instant stamped) : reached_(reached), stamped_(stamped) {}

    // A stamp later than the reading cannot be the same clock's: the reading counts then.
    Instant at() const { return stamped_ && *stamped_ <= reached_ ? *stamped_ : reached_; }

  private:
    Instant reached_;
    std::optional<Instant> stamped_;
};

} // namespace duel
