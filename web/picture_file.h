#pragma once

#include "duel/front_end.h"
#include "web/bitmap.h"

#include <string>

namespace web {

// Reads and decodes the bitmap at path, as duel::readPicture tells what it shows as.
duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap);

} // namespace web
