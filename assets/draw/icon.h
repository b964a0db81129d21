#pragma once

#include <QImage>
#include <array>
#include <cstdint>

namespace art {

constexpr int iconSide = 32;

// The standard 16-colour VGA palette, in index order.
constexpr std::array<QRgb, 16> vgaPalette = {
    0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa, 0xffaa0000, 0xffaa00aa, 0xffaa5500, 0xffaaaaaa,
    0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff, 0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};

// Palette indices, row by row from the top.
using IconPixels = std::array<std::array<std::uint8_t, iconSide>, iconSide>;

// The program's icon: a red field cut by a black diagonal, a swordsman's silhouette at the
// upper left, a yellow exclamation mark at the upper right and a wide-open eye along the bottom.
IconPixels iconPixels();

// The same pixels as an image with the 16-colour table.
QImage iconImage();

// The icon enlarged by whole pixels to side × side, for the page's installed app.
QImage appIcon(int side);

// The same for a phone that cuts the icon to its own shape (a circle, a rounded square): the
// icon sits inside the middle circle of 80 % that every such shape keeps, on its red field.
QImage maskableAppIcon(int side);

} // namespace art
