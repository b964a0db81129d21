#pragma once

// The state of the duel.
//
// Glossary of the game's own names (romanized Japanese), kept so that the code reads beside the
// game's description:
//   kaundai       big count: big ticks of the running round (ten small ticks each)
//   kaunta        small count: small ticks inside the current big tick
//   randamu       the first round's signal time, in big ticks; randamu2 the clash round's
//   muzukasisa    the enemy's speed, in small ticks; muzukasisa2..4 the mode's speeds
//   men           the streak: wins in a row       miss      false starts in this run
//   otetuki       the mode's false-start limit    modo      the mode code (1 Easy, 2, 3 Hard)
//   seri          a clash round is running        ret       the latest message box's answer
//   katiserifu    the round's win line            makeserifu the round's loss line
//   pasu          the program folder              serihu    choosing the round's lines
//   hantei        the first round's judgement     seriaihantei the clash round's judgement
//   seriai        the clash set-up                kati / make / osoi  win / loss / too slow
//   sikirinaosi   the false start                 syougou   the rank title
//   kakegoe       the shout                       kiru      the strike ("見切ったぁ！")
//   saikouti      best streak ever                asondakazu times played
//   kazu          a milestone counter             sikirikazu false starts ever
//   konkaisaikou  best streak in this run         ini       the statistics counters' module
// The plumbing has English names: a "milestone counter" is kazu[i], a "slot" a display label.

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
