#include "duel/startup.h"

#include "duel/display.h"
#include "duel/pictures.h"
#include "progression/modes.h"

namespace duel {

void startUp(Game& game, const std::string& programFolder,
             const std::function<void()>& loadCounters) {
    game.ui.setClock(Clock::Timer1, false);
    game.ui.setClock(Clock::Timer2, false);
    setMen(game, 0);
    game.rec.pasu = programFolder;
    if (!showOrStop(game, Picture::hajime)) {
        return;
    }
    const auto& normal = progression::modeRow(progression::Mode::normal);
    progression::applyModeValues(game.rec, normal);
    game.ui.setEnabled(Button::cmdKiru, false);
    game.ui.setText(Slot::lblMode, std::string(normal.modeText));
    setMiss(game, game.rec.miss);
    loadCounters();
    game.rec.seri = false;
}

} // namespace duel
