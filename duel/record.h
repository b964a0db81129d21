#pragma once

// The state of the duel. Its fields keep the game's own names; GLOSSARY.md says what each means.

#include <cstdint>
#include <string>

namespace duel {

// Owned by the main window's core. A new record has every number 0; the start-up then sets the
// mode's values.
struct DuelRecord {
    std::int16_t kaundai = 0;
    std::int16_t kaunta = 0;
    std::int16_t randamu = 0;
    std::int16_t randamu2 = 0;
    std::int16_t muzukasisa = 0;
    std::int16_t men = 0;
    std::int16_t miss = 0;
    std::int16_t otetuki = 0;
    bool seri = false;
    std::string katiserifu;
    std::string makeserifu;
    std::int16_t ret = 0;
    std::string pasu; // ends with a separator
    std::int16_t muzukasisa2 = 0;
    std::int16_t muzukasisa3 = 0;
    std::int16_t muzukasisa4 = 0;
    std::int16_t modo = 0; // 0 until a mode is chosen, which behaves as Normal
};

} // namespace duel
