#include "ui/picture.h"

#include "duel/picture_files.h"

#include <QImage>
#include <string_view>

namespace ui {

duel::PictureShow readPicture(const std::string& path, QPixmap& picture) {
    return duel::readPicture(path, [&picture](std::string_view bytes) {
        // The file is no larger than largestPictureFile, so its length fits Qt's int.
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()))) {
            return false;
        }
        picture = QPixmap::fromImage(image);
        return true;
    });
}

} // namespace ui
