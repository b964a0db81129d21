// Writes a picture's pixels as a binary PPM, which Debian's cwebp reads and a BMP is not: the
// site carries its pictures as lossless WebP, made at build time from the BMPs the artwork
// program draws, read here by the page's own reader.
// Usage: setsuna_picture_pixels PICTURE.BMP OUTPUT.ppm
#include "web/bitmap.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: setsuna_picture_pixels PICTURE.BMP OUTPUT.ppm\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const std::optional<web::Bitmap> bitmap = web::decodeBitmap(file);
    if (!bitmap) {
        std::fprintf(stderr, "%s: not a picture the page reads\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << bitmap->width << ' ' << bitmap->height << "\n255\n";
    for (std::size_t at = 0; at < bitmap->rgba.size(); at += 4) {
        out.write(reinterpret_cast<const char*>(&bitmap->rgba[at]), 3);
    }
    if (!out.flush()) {
        std::fprintf(stderr, "%s: could not be written\n", argv[2]);
        return 1;
    }
}
