#pragma once

#include <cstdint>
#include <string>

namespace duel {

// The state of the duel, owned by the main window's logic. A new record has every number 0;
// the start-up then sets the mode's values.
struct DuelRecord {
    std::int16_t kaundai = 0;     // big ticks of the running round (ten small ticks each)
    std::int16_t kaunta = 0;      // small ticks inside the current big tick
    std::int16_t randamu = 0;     // the first round's signal time, in big ticks
    std::int16_t randamu2 = 0;    // the clash round's signal time
    std::int16_t muzukasisa = 0;  // the enemy's speed for the press being judged, in small ticks
    std::int16_t men = 0;         // the streak
    std::int16_t miss = 0;        // false starts in this run
    std::int16_t otetuki = 0;     // the mode's false-start limit
    bool seri = false;            // a clash round is running
    std::string katiserifu;       // this round's win line
    std::string makeserifu;       // this round's loss line
    std::int16_t ret = 0;         // the answer of the latest message box
    std::string pasu;             // the program folder, ending with a separator
    std::int16_t muzukasisa2 = 0; // the mode's enemy speed at streak 2
    std::int16_t muzukasisa3 = 0; // ... at streak 3
    std::int16_t muzukasisa4 = 0; // ... at streaks 4 to 1000
    std::int16_t modo = 0;        // 1 Easy, 2 Normal, 3 Hard; 0 until a mode is chosen
};

} // namespace duel
