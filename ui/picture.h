#pragma once

#include "duel/front_end.h"

#include <QPixmap>
#include <QString>

namespace ui {

// Reads a bitmap from disk, anew on every call so a picture swapped beside the program shows.
// A missing file is told apart from a file that is no readable picture.
duel::PictureShow readPicture(const QString& path, QPixmap& picture);

} // namespace ui
