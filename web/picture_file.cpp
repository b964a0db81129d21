#include "web/picture_file.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace web {

duel::PictureShow readPictureFile(const std::string& path, Bitmap& bitmap) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return duel::PictureShow::missing;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::optional<Bitmap> decoded = decodeBitmap(bytes);
    if (!in.good() && !in.eof()) {
        return duel::PictureShow::unreadable;
    }
    if (!decoded) {
        return duel::PictureShow::unreadable;
    }
    bitmap = std::move(*decoded);
    return duel::PictureShow::shown;
}

} // namespace web
