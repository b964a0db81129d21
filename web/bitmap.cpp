#include "web/bitmap.h"

#include <cstddef>
#include <cstdlib>

namespace web {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoHeaderSize = 40;
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitFields = 3; // 32-bit pixels with masks: the usual ones read as BGRA
// Larger pictures are refused rather than read into a page that has to hold them.
constexpr std::int64_t maxPixels = 4096 * 4096;

std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// Offsets and sizes in 64 bits whatever the build's size_t is (the page's is 32): a header's
// 32-bit fields can then be added without wrapping round.
struct Layout {
    std::int32_t width;
    std::int32_t height; // negative for top row first
    unsigned bits;
    std::uint64_t pixelsAt;
    std::uint64_t paletteAt;
    std::uint64_t paletteSize;
};

std::optional<Layout> layoutOf(std::span<const std::uint8_t> file) {
    if (file.size() < fileHeaderSize + infoHeaderSize || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t headerSize = le(file, 14, 4);
    const std::uint32_t compression = le(file, 30, 4);
    Layout layout{static_cast<std::int32_t>(le(file, 18, 4)),
                  static_cast<std::int32_t>(le(file, 22, 4)),
                  le(file, 28, 2),
                  le(file, 10, 4),
                  std::uint64_t{fileHeaderSize} + headerSize,
                  le(file, 46, 4)};
    const bool knownBits = layout.bits == 1 || layout.bits == 4 || layout.bits == 8 ||
                           layout.bits == 24 || layout.bits == 32;
    const bool knownCompression =
        compression == uncompressed || (compression == bitFields && layout.bits == 32);
    if (headerSize < infoHeaderSize || le(file, 26, 2) != 1 || !knownBits || !knownCompression ||
        layout.width <= 0 || layout.height == 0 || layout.height == INT32_MIN) {
        return std::nullopt;
    }
    if (static_cast<std::int64_t>(layout.width) * std::abs(layout.height) > maxPixels) {
        return std::nullopt;
    }
    if (layout.bits <= 8 && layout.paletteSize == 0) {
        layout.paletteSize = std::uint64_t{1} << layout.bits;
    }
    return layout;
}

} // namespace

std::optional<Bitmap> decodeBitmap(std::span<const std::uint8_t> file) {
    const std::optional<Layout> layout = layoutOf(file);
    if (!layout) {
        return std::nullopt;
    }
    // Each part is checked against what the file has left after its start, never by a sum that
    // could pass the file's size.
    const std::uint64_t size = file.size();
    const std::uint64_t width = static_cast<std::uint64_t>(layout->width);
    const std::uint64_t height = static_cast<std::uint64_t>(std::abs(layout->height));
    const std::uint64_t stride = (width * layout->bits + 31) / 32 * 4;
    if (layout->pixelsAt > size || (size - layout->pixelsAt) / stride < height) {
        return std::nullopt;
    }
    if (layout->bits <= 8 &&
        (layout->paletteSize > (std::uint64_t{1} << layout->bits) || layout->paletteAt > size ||
         (size - layout->paletteAt) / 4 < layout->paletteSize)) {
        return std::nullopt;
    }
    // At most maxPixels, so the picture's own size fits any size_t.
    Bitmap bitmap{layout->width, static_cast<int>(height),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (std::uint64_t row = 0; row < height; ++row) {
        const std::uint64_t stored = layout->height > 0 ? height - 1 - row : row;
        const std::uint8_t* source = file.data() + layout->pixelsAt + stored * stride;
        std::uint8_t* target = bitmap.rgba.data() + row * width * 4;
        for (std::uint64_t x = 0; x < width; ++x, target += 4) {
            const std::uint8_t* bgr = nullptr;
            if (layout->bits >= 24) {
                bgr = source + x * (layout->bits / 8);
            } else {
                const std::uint64_t bit = x * layout->bits;
                const unsigned shift = 8 - layout->bits - bit % 8;
                const std::uint64_t index = (source[bit / 8] >> shift) & ((1u << layout->bits) - 1);
                if (index >= layout->paletteSize) {
                    return std::nullopt;
                }
                bgr = file.data() + layout->paletteAt + 4 * index;
            }
            target[0] = bgr[2];
            target[1] = bgr[1];
            target[2] = bgr[0];
            target[3] = 0xFF; // the game's pictures are opaque whatever the fourth byte says
        }
    }
    return bitmap;
}

} // namespace web
