#pragma once

#include "duel/front_end.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace duel {

enum class Picture { hajime, syoubu, kati, make, tobu, kimari };

// The six picture files, all in the program folder, in the order of Picture.
inline constexpr std::array<std::string_view, 6> pictureFiles{
    "hajime.BMP", "syoubu.BMP", "kati.BMP", "make.BMP", "tobu.BMP", "kimari.BMP"};

constexpr std::string_view pictureFile(Picture picture) {
    return pictureFiles[static_cast<std::size_t>(picture)];
}

// The largest picture file read: the game's own are some 70 KB, and a 4000 × 4000 picture of 32
// bits a pixel fits. A larger one is refused before it is read, as a front end holds it whole.
inline constexpr std::uint64_t largestPictureFile = std::uint64_t{64} << 20;

// A picture file read whole, for the front end to decode: shown means that bytes hold all of it.
struct PictureBytes {
    PictureShow result = PictureShow::unreadable;
    std::string bytes;
};

// The file at path, read anew. Missing when nothing by that name is there, or a folder is in its
// place; unreadable when it is any other thing than a regular file (a FIFO, a device), larger
// than largestPictureFile, or cannot be read.
PictureBytes readPictureFile(const std::string& path);

// A front end's decoder: keeps the picture the bytes hold and answers true, or answers false
// when they hold none it can show.
using DecodePicture = std::function<bool(std::string_view bytes)>;

// The picture file at path, read anew as readPictureFile reads it and handed to decode: what it
// shows as, unreadable too when it does not decode. The one rule of every front end, which only
// decodes.
PictureShow readPicture(const std::string& path, const DecodePicture& decode);

} // namespace duel
