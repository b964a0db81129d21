#include "assets/draw/icon.h"

#include <cmath>
#include <string_view>

namespace art {

namespace {

enum Colour : std::uint8_t { black = 0, red = 4, brightRed = 12, yellow = 14, white = 15 };

void fieldAndCut(IconPixels& pixels) {
    for (int y = 0; y < iconSide; ++y) {
        for (int x = 0; x < iconSide; ++x) {
            // The cut runs from the top edge down to the right edge, behind the eye.
            const double across = x - (15 + y * 0.55);
            pixels[y][x] = std::abs(across) < 1.1 ? black : across < 0 ? brightRed : red;
        }
    }
}

void stamp(IconPixels& pixels, int left, int top, std::initializer_list<std::string_view> rows) {
    int y = top;
    for (const auto row : rows) {
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (row[i] == 'K') {
                pixels[y][left + i] = black;
            } else if (row[i] == 'Y') {
                pixels[y][left + i] = yellow;
            }
        }
        ++y;
    }
}

// The player in his ready stance, facing the mark: hair tied high and streaming back, hand on
// the hilt, the scabbard pointing behind him.
void swordsman(IconPixels& pixels) {
    stamp(pixels, 1, 0,
          {"......KKK......", ".....KKKKK.....", "KK..KKKKKKK....", ".KKKKKKKKKK....",
           "...K.KKKKKK....", ".....KKKKK.....", ".......KK......", ".....KKKKKKK...",
           "....KKKKKKKKK..", "....KKKKKKKKKK.", "....KKKKKK.KKKK", "....KKKKKKKKKK.",
           "..KKKKKKKKK....", "KKK.KKKKKKK....", "...KKKKKKKKK...", "..KKKKKKKKKKK..",
           "..KKKKK.KKKKK..", ".KKKKK...KKKKK.", ".KKKK.....KKKK.", "KKKKK.....KKKKK"});
}

void exclamation(IconPixels& pixels) {
    stamp(pixels, 25, 1,
          {"KKKKKK", "KYYYYK", "KYYYYK", "KYYYYK", "KYYYYK", "KYYYYK", ".KYYK.", ".KYYK.", ".KYYK.",
           ".KYYK.", ".KKKK.", "......", ".KKKK.", ".KYYK.", ".KYYK.", ".KKKK."});
}

// An almond of white with a round iris, open wide enough to show white all round it.
void eye(IconPixels& pixels) {
    constexpr double cx = 15.5, cy = 26.5, halfWidth = 13.5, lid = 5.2;
    const auto inside = [&](int x, int y) {
        const double u = (x + 0.5 - cx) / halfWidth;
        const double open = 1 - u * u;
        const double dy = y + 0.5 - cy;
        return open > 0 && dy > -lid * open && dy < lid * 0.8 * open;
    };
    for (int y = 18; y < iconSide; ++y) {
        for (int x = 0; x < iconSide; ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (inside(x, y)) {
                pixels[y][x] = r < 1.8 ? black : r < 3.6 ? yellow : r < 4.4 ? black : white;
            } else if (inside(x, y + 1) || inside(x, y + 2) || inside(x, y - 1) ||
                       inside(x + 1, y) || inside(x - 1, y)) {
                pixels[y][x] = black;
            }
        }
    }
}

} // namespace

IconPixels iconPixels() {
    IconPixels pixels{};
    fieldAndCut(pixels);
    swordsman(pixels);
    exclamation(pixels);
    eye(pixels);
    pixels[25][14] = white; // the glint that makes the eye look alive
    return pixels;
}

QImage iconImage() {
    QImage image(iconSide, iconSide, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(vgaPalette.begin(), vgaPalette.end()));
    const IconPixels pixels = iconPixels();
    for (int y = 0; y < iconSide; ++y) {
        for (int x = 0; x < iconSide; ++x) {
            image.setPixel(x, y, pixels[y][x]);
        }
    }
    return image;
}

} // namespace art
