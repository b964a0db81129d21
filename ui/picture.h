#pragma once

#include "duel/front_end.h"

#include <QPixmap>
#include <string>

namespace ui {

// Reads a bitmap from disk, anew on every call so a picture swapped beside the program shows.
// The path is the file system's own bytes, so a folder whose name is no UTF-8 serves too. A
// missing file is told apart from a file that is no readable picture (duel::readPicture).
duel::PictureShow readPicture(const std::string& path, QPixmap& picture);

} // namespace ui
