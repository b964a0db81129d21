#include "assets/draw/icon.h"

#include <cmath>
#include <span>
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

// Sprites: K black, Y yellow, anything else leaves the field showing through.
// clang-format off

// The player in his ready stance, facing the mark: hair tied high and streaming back, hand on
// the hilt, the scabbard pointing behind him.
constexpr std::string_view swordsman[] = {
    "......KKK......",
    ".....KKKKK.....",
    "KK..KKKKKKK....",
    ".KKKKKKKKKK....",
    "...K.KKKKKK....",
    ".....KKKKK.....",
    ".......KK......",
    ".....KKKKKKK...",
    "....KKKKKKKKK..",
    "....KKKKKKKKKK.",
    "....KKKKKK.KKKK",
    "....KKKKKKKKKK.",
    "..KKKKKKKKK....",
    "KKK.KKKKKKK....",
    "...KKKKKKKKK...",
    "..KKKKKKKKKKK..",
    "..KKKKK.KKKKK..",
    ".KKKKK...KKKKK.",
    ".KKKK.....KKKK.",
    "KKKKK.....KKKKK",
};

constexpr std::string_view exclamation[] = {
    "KKKKKK",
    "KYYYYK",
    "KYYYYK",
    "KYYYYK",
    "KYYYYK",
    "KYYYYK",
    ".KYYK.",
    ".KYYK.",
    ".KYYK.",
    ".KYYK.",
    ".KKKK.",
    "......",
    ".KKKK.",
    ".KYYK.",
    ".KYYK.",
    ".KKKK.",
};

// clang-format on

void stamp(IconPixels& pixels, int left, int top, std::span<const std::string_view> rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] == 'K') {
                pixels[top + y][left + x] = black;
            } else if (rows[y][x] == 'Y') {
                pixels[top + y][left + x] = yellow;
            }
        }
    }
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
    stamp(pixels, 1, 0, swordsman);
    stamp(pixels, 25, 1, exclamation);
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

QImage appIcon(int side) {
    return iconImage().scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage maskableAppIcon(int side) {
    const int inscribed = static_cast<int>(side * 0.8 / std::sqrt(2.0));
    const int scaled = inscribed / iconSide * iconSide;
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(vgaPalette.begin(), vgaPalette.end()));
    image.fill(red);
    const QImage icon = appIcon(scaled);
    const int at = (side - scaled) / 2;
    for (int y = 0; y < scaled; ++y) {
        for (int x = 0; x < scaled; ++x) {
            image.setPixel(at + x, at + y, icon.pixelIndex(x, y));
        }
    }
    return image;
}

} // namespace art
