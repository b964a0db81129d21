#include "web/picture_file.h"

#include "duel/picture_files.h"

#include <utility>

namespace web {

duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap) {
    const duel::PictureBytes file = duel::readPictureFile(path);
    if (file.result != duel::PictureShow::shown) {
        return file.result;
    }
    std::optional<Bitmap> decoded = decodeBitmap(
        std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
    if (!decoded) {
        return duel::PictureShow::unreadable;
    }
    bitmap = std::move(*decoded);
    return duel::PictureShow::shown;
}

} // namespace web
