/*
 * Gives duel::readPicture a decoder for the file's bytes; the caller's bitmap is replaced only
 * once decoding has succeeded, so undecodable bytes leave the earlier picture in place.
 */
#include "web/picture_file.h"

#include "duel/picture_files.h"

#include <string_view>
#include <utility>

namespace web {

duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap) {
    return duel::readPicture(path, [&bitmap](std::string_view bytes) {
        std::optional<Bitmap> decoded = decodeBitmap(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (!decoded) {
            return false;
        }
        bitmap = std::move(*decoded);
        return true;
    });
}

} // namespace web
