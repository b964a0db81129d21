#pragma once

#include <array>
#include <string_view>

namespace duel {

enum class Picture { hajime, syoubu, kati, make, tobu, kimari };

// The six picture files, all in the program folder, in the order of Picture.
inline constexpr std::array<std::string_view, 6> pictureFiles{
    "hajime.BMP", "syoubu.BMP", "kati.BMP", "make.BMP", "tobu.BMP", "kimari.BMP"};

constexpr std::string_view pictureFile(Picture picture) {
    return pictureFiles[static_cast<std::size_t>(picture)];
}

} // namespace duel
