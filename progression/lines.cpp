/*
 * Looks up a title's lines by linear scan; results point into static linesTable.
 */
#include "progression/lines.h"

namespace progression {

const Lines* linesFor(std::string_view title) {
    for (const Lines& lines : linesTable) {
        if (lines.title == title) {
            return &lines;
        }
    }
    return nullptr;
}

} // namespace progression
