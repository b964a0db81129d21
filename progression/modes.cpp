/*
 * Asks the player to confirm a mode change, then copies the mode's row into the game record and
 * ends the run.
 */
#include "progression/modes.h"

#include "duel/display.h"

namespace progression {

void applyModeValues(duel::DuelRecord& rec, const ModeRow& row) {
    rec.muzukasisa2 = row.muzukasisa2;
    rec.muzukasisa3 = row.muzukasisa3;
    rec.muzukasisa4 = row.muzukasisa4;
    rec.otetuki = row.otetuki;
}

void changeMode(duel::Game& game, Mode mode) {
    game.rec.ret =
        game.ui.messageBox("モードを変更すると現在のスコアがゼロになります。よろしいですか？",
                           "モード変更の確認", duel::BoxButtons::okCancel);
    // Any answer but OK leaves the mode and its values alone; only ret has been assigned by then.
    if (game.rec.ret != duel::answer::ok) {
        return;
    }
    const ModeRow& row = modeRow(mode);
    game.ui.setText(duel::Slot::lblMode, std::string(row.modeText));
    applyModeValues(game.rec, row);
    game.rec.modo = row.modo;
    duel::endRun(game);
    duel::setTitle(game, "素浪人");
    duel::clearCounts(game);
}

} // namespace progression
