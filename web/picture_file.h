#pragma once

#include "duel/front_end.h"
#include "web/bitmap.h"

#include <string>

namespace web {

// Reads and decodes the bitmap at path: missing when there is no such file, unreadable for
// every other failure.
duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap);

} // namespace web
