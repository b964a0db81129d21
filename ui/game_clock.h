#pragma once

#include "ui/steady_now.h"

namespace ui {

// The clock the program's rounds count in. The library's definition (ui/game_clock.cpp) is the
// system's steady clock; the test build of the program links its own definition ahead of the
// library (tests/ui/test_clock_program.cpp), so the shipped program carries no other clock.
SteadyNow gameClock();

} // namespace ui
