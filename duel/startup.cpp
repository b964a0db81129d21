/*
 * Brings the duel to its opening state, with Normal's values in place before the counters load.
 */
#include "duel/startup.h"

#include "duel/display.h"
#include "duel/mode.h"
#include "duel/pictures.h"

namespace duel {

void startUp(Game& game, const std::string& programFolder,
             const std::function<void()>& loadCounters) {
    setClock(game, Clock::Timer1, false);
    setClock(game, Clock::Timer2, false);
    setMen(game, 0);
    // Set before loadCounters, whose statistics load reads its folder from here.
    game.rec.pasu = programFolder;
    // Stopping here skips loadCounters, so the close's save finds nothing loaded and writes
    // nothing.
    if (!showOrStop(game, Picture::hajime)) {
        return;
    }
    const auto& normal = progression::modeRow(progression::Mode::normal);
    applyModeValues(game.rec, normal);
    setButton(game, Button::cmdKiru, false);
    show(game, Slot::lblMode, std::string(normal.modeText));
    setMiss(game, game.rec.miss);
    loadCounters();
    game.rec.seri = false;
}

} // namespace duel
