#pragma once

#include <QImage>
#include <span>

namespace art {

struct Picture {
    const char* file;
    QImage (*draw)();
};

// The six pictures the game shows in its picture area, under their file names.
std::span<const Picture> duelPictures();

// The picture the window holds before the first picture file is shown.
QImage builtinPicture();

} // namespace art
