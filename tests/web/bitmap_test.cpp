#include "web/bitmap.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A 3 x 2 picture: red, green, blue on the top row, then white, black, grey.
constexpr std::uint8_t top[3][3] = {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}};
constexpr std::uint8_t bottom[3][3] = {{0xFF, 0xFF, 0xFF}, {0, 0, 0}, {0x80, 0x80, 0x80}};

// A file of the given depth (24 or 32 bits, or 8 with a palette of the six colours); height < 0
// stores the top row first.
Bytes bitmapFile(int bits, int height = 2, std::uint32_t compression = 0) {
    const std::size_t palette = bits == 8 ? 6 * 4 : 0;
    const std::size_t stride = (3 * bits + 31) / 32 * 4;
    const std::size_t pixelsAt = 54 + palette;
    Bytes file(pixelsAt + 2 * stride);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    put(file, 10, static_cast<std::uint32_t>(pixelsAt), 4);
    put(file, 14, 40, 4);
    put(file, 18, 3, 4);
    put(file, 22, static_cast<std::uint32_t>(height), 4);
    put(file, 26, 1, 2);
    put(file, 28, static_cast<std::uint32_t>(bits), 2);
    put(file, 30, compression, 4);
    put(file, 46, bits == 8 ? 6 : 0, 4);
    for (int i = 0; i < 6 && bits == 8; ++i) {
        const std::uint8_t* rgb = i < 3 ? top[i] : bottom[i - 3];
        file[54 + 4 * i] = rgb[2];
        file[54 + 4 * i + 1] = rgb[1];
        file[54 + 4 * i + 2] = rgb[0];
    }
    for (int row = 0; row < 2; ++row) {
        const bool topRow = (height < 0) == (row == 0);
        const std::size_t at = pixelsAt + row * stride;
        for (int x = 0; x < 3; ++x) {
            if (bits == 8) {
                file[at + x] = static_cast<std::uint8_t>(topRow ? x : 3 + x);
                continue;
            }
            const std::uint8_t* rgb = topRow ? top[x] : bottom[x];
            const std::size_t pixel = at + x * (bits / 8);
            file[pixel] = rgb[2];
            file[pixel + 1] = rgb[1];
            file[pixel + 2] = rgb[0];
        }
    }
    return file;
}

Bytes expectedRgba() {
    Bytes rgba;
    for (const auto* row : {top, bottom}) {
        for (int x = 0; x < 3; ++x) {
            rgba.insert(rgba.end(), {row[x][0], row[x][1], row[x][2], 0xFF});
        }
    }
    return rgba;
}

TEST(bitmap, decodes_every_depth_and_row_order_the_pictures_may_have) {
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"24 bits, bottom row first", bitmapFile(24)},
        {"24 bits, top row first", bitmapFile(24, -2)},
        {"32 bits", bitmapFile(32)},
        {"32 bits with masks", bitmapFile(32, 2, 3)},
        {"8 bits with a palette", bitmapFile(8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<web::Bitmap> bitmap = web::decodeBitmap(c.file);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 3);
        EXPECT_EQ(bitmap->height, 2);
        EXPECT_EQ(bitmap->rgba, expectedRgba());
    }
}

// 58 bytes: a 1 × 1 picture of 1 bit a pixel whose header says it is almost 4 GiB long, so that
// the palette would start just below 4 GiB. In 32-bit sizes, as the page has them, the palette's
// end once wrapped round to 6, passed the bounds check, and the reader read before its buffer.
Bytes paletteBeyond4GiB() {
    Bytes file(58);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, 58, 4);
    put(file, 10, 54, 4);
    put(file, 14, 0xFFFFFFF0, 4);
    put(file, 18, 1, 4);
    put(file, 22, 1, 4);
    put(file, 26, 1, 2);
    put(file, 28, 1, 2);
    return file;
}

TEST(bitmap, refuses_what_it_cannot_read_whole) {
    Bytes cutShort = bitmapFile(24);
    cutShort.pop_back();
    Bytes notABitmap = bitmapFile(24);
    notABitmap[0] = 'X';
    Bytes paletteIndexOutside = bitmapFile(8);
    paletteIndexOutside[54 + 6 * 4] = 6;
    Bytes onlyAHeader = bitmapFile(24);
    onlyAHeader.resize(20);
    Bytes zeroWidth = bitmapFile(24);
    put(zeroWidth, 18, 0, 4);
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"cut short", cutShort},
        {"not a bitmap", notABitmap},
        {"run-length compressed", bitmapFile(8, 2, 1)},
        {"16 bits", bitmapFile(16)},
        {"a palette index past the palette", paletteIndexOutside},
        {"no width", zeroWidth},
        {"only a header", onlyAHeader},
        {"a palette beyond 4 GiB", paletteBeyond4GiB()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(web::decodeBitmap(c.file));
    }
}

} // namespace
