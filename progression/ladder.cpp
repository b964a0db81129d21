/*
 * Finds a rung by exact streak: 10 gives one, 11 gives null.
 */
#include "progression/ladder.h"

namespace progression {

const Rung* rungFor(std::int16_t streak) {
    for (const Rung& rung : ladder) {
        if (rung.streak == streak) {
            return &rung;
        }
    }
    return nullptr;
}

} // namespace progression
