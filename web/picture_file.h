#pragma once

#include "duel/front_end.h"
#include "web/bitmap.h"

#include <string>

namespace web {

// Reads and decodes the bitmap at path: missing or unreadable as duel::readPictureFile tells,
// and unreadable too when it does not decode.
duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap);

} // namespace web
