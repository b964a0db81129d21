#pragma once

#include "duel/game.h"

#include <string_view>

namespace duel {

enum class Picture { hajime, syoubu, kati, make, tobu, kimari };

// The picture files, all in the program folder.
constexpr std::string_view pictureFile(Picture picture) {
    constexpr std::string_view files[] = {"hajime.BMP", "syoubu.BMP", "kati.BMP",
                                          "make.BMP",   "tobu.BMP",   "kimari.BMP"};
    return files[static_cast<int>(picture)];
}

PictureShow show(Game& game, Picture picture);

// The report of a missing picture; the program ends after it.
[[noreturn]] void reportMissing(Game& game, Picture picture);

// Shows the picture; any failure is reported as that picture missing and ends the program.
void showOrEnd(Game& game, Picture picture);

// Shows the picture. A missing one is reported and ends the program; one that cannot be read
// gives false, and the caller stops quietly.
bool showOrStop(Game& game, Picture picture);

} // namespace duel
