/*
 * Switches the difficulty: once the player agrees, the row's speeds and limit are copied into the
 * record and the score starts again.
 */
#include "duel/mode.h"

#include "duel/display.h"

namespace duel {

void applyModeValues(DuelRecord& rec, const progression::ModeRow& row) {
    rec.muzukasisa2 = row.muzukasisa2;
    rec.muzukasisa3 = row.muzukasisa3;
    rec.muzukasisa4 = row.muzukasisa4;
    rec.otetuki = row.otetuki;
}

void changeMode(Game& game, progression::Mode mode) {
    game.rec.ret =
        game.ui.messageBox("モードを変更すると現在のスコアがゼロになります。よろしいですか？",
                           "モード変更の確認", BoxButtons::okCancel);
    // Any other answer leaves mode, streak and title as they were; only ret has changed.
    if (game.rec.ret != answer::ok) {
        return;
    }
    const progression::ModeRow& row = progression::modeRow(mode);
    show(game, Slot::lblMode, std::string(row.modeText));
    applyModeValues(game.rec, row);
    game.rec.modo = row.modo;
    endRun(game);
    setTitle(game, "素浪人");
    clearCounts(game);
}

} // namespace duel
