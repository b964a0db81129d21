#include "assets/draw/ico_file.h"

#include <QSaveFile>
#include <cstdio>

namespace art {

namespace {

constexpr int xorRowBytes = iconSide / 2; // two pixels a byte, rows already 4-byte aligned
constexpr int andRowBytes = iconSide / 8; // one bit a pixel
constexpr int headerBytes = 40;           // BITMAPINFOHEADER
constexpr int paletteBytes = 16 * 4;
constexpr int maskBytes = iconSide * (xorRowBytes + andRowBytes);
constexpr int imageBytes = headerBytes + paletteBytes + maskBytes;
constexpr int directoryBytes = 6 + 16;

void put16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, int value) {
    put16(out, value & 0xffff);
    put16(out, (value >> 16) & 0xffff);
}

void putByte(QByteArray& out, int value) {
    out.append(static_cast<char>(value));
}

void directory(QByteArray& out) {
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, 1); // one image
    putByte(out, iconSide);
    putByte(out, iconSide);
    putByte(out, 16); // colours in the table
    putByte(out, 0);
    put16(out, 1); // planes
    put16(out, 4); // bits a pixel
    put32(out, imageBytes);
    put32(out, directoryBytes);
}

void bitmapHeader(QByteArray& out) {
    put32(out, headerBytes);
    put32(out, iconSide);
    put32(out, iconSide * 2); // the colour image and the mask stacked
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
}

void palette(QByteArray& out) {
    for (const QRgb colour : vgaPalette) {
        putByte(out, qBlue(colour));
        putByte(out, qGreen(colour));
        putByte(out, qRed(colour));
        putByte(out, 0);
    }
}

// Rows go from the bottom up, as in every device-independent bitmap.
void colourRows(QByteArray& out, const IconPixels& pixels) {
    for (int y = iconSide - 1; y >= 0; --y) {
        for (int x = 0; x < iconSide; x += 2) {
            putByte(out, pixels[y][x] << 4 | pixels[y][x + 1]);
        }
    }
}

void opaqueMask(QByteArray& out) {
    out.append(iconSide * andRowBytes, '\0');
}

} // namespace

QByteArray icoBytes(const IconPixels& pixels) {
    QByteArray out;
    directory(out);
    bitmapHeader(out);
    palette(out);
    colourRows(out, pixels);
    opaqueMask(out);
    return out;
}

bool writeIco(const IconPixels& pixels, const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(icoBytes(pixels)) >= 0 && file.commit()) {
        return true;
    }
    std::fprintf(stderr, "setsuna-draw: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace art
