#include "ui/picture.h"

#include "duel/picture_files.h"

#include <QImage>

namespace ui {

duel::PictureShow readPicture(const std::string& path, QPixmap& picture) {
    const duel::PictureBytes file = duel::readPictureFile(path);
    if (file.result != duel::PictureShow::shown) {
        return file.result;
    }
    // The file is no larger than largestPictureFile, so its length fits Qt's int.
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(file.bytes.data()),
                            static_cast<int>(file.bytes.size()))) {
        return duel::PictureShow::unreadable;
    }
    picture = QPixmap::fromImage(image);
    return duel::PictureShow::shown;
}

} // namespace ui
