/*
 * Reads a picture file whole and sorts the result into shown, missing or unreadable, then leaves
 * the decoding to the front end's own function.
 */
#include "duel/picture_files.h"

#include "stats/whole_file.h"

#include <utility>

namespace duel {

PictureBytes readPictureFile(const std::string& path) {
    stats::WholeFile file = stats::readWholeFile(path, largestPictureFile);
    switch (file.found) {
    case stats::FileFound::read:
        return {PictureShow::shown, std::move(file.bytes)};
    case stats::FileFound::nothing:
    case stats::FileFound::folder:
        return {PictureShow::missing, {}};
    case stats::FileFound::notAFile:
    case stats::FileFound::tooLarge:
    case stats::FileFound::failed:
        break;
    }
    return {PictureShow::unreadable, {}};
}

PictureShow readPicture(const std::string& path, const DecodePicture& decode) {
    const PictureBytes file = readPictureFile(path);
    // A failed read keeps its own result, so missing stays distinct from unreadable and decode
    // never gets bytes of a file that was not read.
    if (file.result != PictureShow::shown) {
        return file.result;
    }
    return decode(file.bytes) ? PictureShow::shown : PictureShow::unreadable;
}

} // namespace duel
