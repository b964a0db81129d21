#include "ui/picture.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ui {

duel::PictureShow readPicture(const std::string& path, QPixmap& picture) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return duel::PictureShow::missing;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    QImage image;
    if (!file || !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size()))) {
        return duel::PictureShow::unreadable;
    }
    picture = QPixmap::fromImage(image);
    return duel::PictureShow::shown;
}

} // namespace ui
