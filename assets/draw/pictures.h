#pragma once

#include <QImage>
#include <span>
#include <string_view>

namespace art {

struct Picture {
    std::string_view file;
    QImage (*draw)();
};

// The six pictures the game shows in its picture area, under their file names.
std::span<const Picture> duelPictures();

// The picture the window holds before the first picture file is shown.
QImage builtinPicture();

} // namespace art
