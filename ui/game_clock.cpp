#include "ui/game_clock.h"

namespace ui {

SteadyNow gameClock() {
    return steadyNow();
}

} // namespace ui
