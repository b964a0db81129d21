#pragma once

#include "duel/front_end.h"
#include "duel/random_source.h"
#include "duel/record.h"
#include "duel/round_clock.h"
#include "duel/slot_texts.h"
#include "stats/counters.h"

#include <array>

namespace duel {

enum class Clock { Timer1, Timer2 };

// What every step of the rules works on: the duel record, the statistics counters of module ini
// (alive for the whole run), the window, the random source, the two clocks, the instant of the
// event being handled, what the display slots show and which buttons are enabled.
struct Game {
    DuelRecord rec;
    stats::Counters& ini;
    FrontEnd& ui;
    RandomSource& random;
    std::array<RoundClock, 2> clocks{};
    Instant now{};
    SlotTexts shown{};
    std::array<bool, 2> enabled{true, true}; // by Button; both are enabled when the window loads

    RoundClock& clock(Clock which) { return clocks[static_cast<std::size_t>(which)]; }
    const RoundClock& clock(Clock which) const { return clocks[static_cast<std::size_t>(which)]; }
    bool isEnabled(Button button) const { return enabled[static_cast<std::size_t>(button)]; }
};

// Switches a clock on (counting from the event's instant) or off.
inline void setClock(Game& game, Clock which, bool on) {
    if (on) {
        game.clock(which).switchOn(game.now);
    } else {
        game.clock(which).switchOff();
    }
}

} // namespace duel
