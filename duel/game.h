#pragma once

#include "duel/counters.h"
#include "duel/front_end.h"
#include "duel/random_source.h"
#include "duel/record.h"

namespace duel {

// What every step of the rules works on: the main window's duel record, the statistics
// counters of module ini (owned elsewhere, alive for the whole run), the window and the
// random source.
struct Game {
    DuelRecord rec;
    Counters& ini;
    FrontEnd& ui;
    RandomSource& random;
    // Set once the start-up has loaded the counters; before that the slots hold no counters.
    bool countersLoaded = false;
};

} // namespace duel
