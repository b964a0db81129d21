#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace web {

// A decoded picture: RGBA bytes, top row first, as the page's canvas takes them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A Windows bitmap file (uncompressed, 1, 4, 8, 24 or 32 bits a pixel, either row order); none
// for anything else or a file cut short.
std::optional<Bitmap> decodeBitmap(std::span<const std::uint8_t> file);

} // namespace web
