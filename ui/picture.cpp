#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

duel::PictureShow readPicture(const QString& path, QPixmap& picture) {
    if (!QFileInfo(path).isFile()) {
        return duel::PictureShow::missing;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        return duel::PictureShow::unreadable;
    }
    picture = QPixmap::fromImage(image);
    return duel::PictureShow::shown;
}

} // namespace ui
