#include "duel/pictures.h"

namespace duel {

PictureShow show(Game& game, Picture picture) {
    return game.ui.showPicture(game.rec.pasu + std::string(pictureFile(picture)));
}

void reportMissing(Game& game, Picture picture) {
    // The program ends once the report is answered: a tick behind it would only report again
    // over it, one box more every tick, until the stack ran out.
    setClock(game, Clock::Timer1, false);
    setClock(game, Clock::Timer2, false);
    game.rec.ret = game.ui.messageBox(
        "画像ファイル" + std::string(pictureFile(picture)) +
            "が見つかりません。画像ファイルはsetsuna.exeと同じフォルダの中に入れてください。",
        "エラー", BoxButtons::ok);
    game.ui.endProgram(1);
}

void showOrEnd(Game& game, Picture picture) {
    if (show(game, picture) != PictureShow::shown) {
        reportMissing(game, picture);
    }
}

bool showOrStop(Game& game, Picture picture) {
    switch (show(game, picture)) {
    case PictureShow::missing:
        reportMissing(game, picture);
    case PictureShow::unreadable:
        return false;
    case PictureShow::shown:
        break;
    }
    return true;
}

} // namespace duel
