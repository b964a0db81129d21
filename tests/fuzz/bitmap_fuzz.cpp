// Drives the page's bitmap reader with arbitrary files. It runs in a 64-bit and a 32-bit build:
// the page's sizes are 32 bits, where a bounds check written as a sum can wrap round.

#include "web/bitmap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<web::Bitmap> bitmap = web::decodeBitmap(std::span(data, size));
    if (!bitmap)
        return 0;
    check(bitmap->width > 0 && bitmap->height > 0, "a picture has pixels");
    check(bitmap->rgba.size() == std::uint64_t{4} * static_cast<std::uint64_t>(bitmap->width) *
                                     static_cast<std::uint64_t>(bitmap->height),
          "four bytes for every pixel");
    for (std::size_t alpha = 3; alpha < bitmap->rgba.size(); alpha += 4)
        check(bitmap->rgba[alpha] == 0xFF, "every pixel opaque");
    return 0;
}
